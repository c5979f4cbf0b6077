#include "engine/render/model/model.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <numeric>

#include "engine/core/state.h"
#include "engine/render/model/kit_shape.h"

namespace quendrix::engine {
namespace {

struct LevelBuilds {
    int64_t count = 0;
    int64_t aside = 0;
    uint64_t frame = 0;
};

/// That of a part's finest mesh; it doubles with each coarser one.
constexpr float kFinestTolerance = 0.0015F;
constexpr float kCellSize = 14;
constexpr float kCoarseCellSize = 70;
/// The most that a piece of a part's mesh spans, which is left out by itself when out of sight.
constexpr float kPieceSize = 4;
/// The least depth below the faces of a solid at which what lies inside it is left out.
constexpr float kBuriedMargin = 0.004F;

/// Shapes larger than a cell go into a coarser grid, told by y, or they would stretch the bounds of the small ones.
glm::ivec3 CellOf(const Bounds& bounds) {
    const bool isLarge = std::max(bounds.Size().x, bounds.Size().z) > kCellSize;
    const Vec3 cell = glm::round(bounds.Center() / (isLarge ? kCoarseCellSize : kCellSize));
    return {cell.x, isLarge ? 1 : 0, cell.z};
}

void Encapsulate(Bounds& bounds, const Bounds& other) {
    bounds.Encapsulate(other.min);
    bounds.Encapsulate(other.max);
}

/// Joins the shapes that follow each other in a part into pieces of at most `kPieceSize`, each with the bounds of its
/// vertices and their jumps.
class PieceMaker {
public:
    /// A shape's vertices, and its triangles, which end the indices so far.
    void Add(const Geometry& merged, size_t firstVertex, size_t vertexEnd, size_t firstIndex, const Vec2& hop) {
        if (merged.indices.size() == firstIndex) {
            return;
        }
        Bounds bounds{merged.vertices[firstVertex].position, merged.vertices[firstVertex].position};
        for (size_t vertex = firstVertex; vertex < vertexEnd; ++vertex) {
            bounds.Encapsulate(merged.vertices[vertex].position);
        }
        bounds.min.y += std::min(hop.x, 0.0F);
        bounds.max.y += std::max(hop.x, 0.0F);
        if (!_pieces.empty()) {
            Bounds joined = _pieces.back().bounds;
            Encapsulate(joined, bounds);
            if (glm::all(glm::lessThanEqual(joined.Size(), Vec3(kPieceSize)))) {
                _pieces.back().bounds = joined;
                _pieces.back().indexCount = static_cast<uint32_t>(merged.indices.size()) - _pieces.back().firstIndex;
                return;
            }
        }
        _pieces.push_back(
            {static_cast<uint32_t>(firstIndex), static_cast<uint32_t>(merged.indices.size() - firstIndex), bounds});
    }

    std::vector<MeshPiece> Take() { return std::move(_pieces); }

private:
    std::vector<MeshPiece> _pieces;
};

/// Where one copy of a shape lies in a part's merged mesh.
struct CopyRange {
    size_t firstVertex = 0;
    size_t vertexEnd = 0;
    size_t firstIndex = 0;
    size_t indexEnd = 0;
    Vec2 hop;
    /// Its triangles close a convex solid.
    bool isConvex = false;
};

/// Whether the triangles close a solid with no dent: each edge is met once each way, by position, since the
/// corners of a crease are separate vertices, and at each edge the far corner of either triangle lies below the
/// plane of the other. Every shape of the kit is one surface, so a surface that bends outward at every edge is convex.
/// Each level of detail of each part asks this of its shapes, so the edges are numbered and sorted in one array rather
/// than kept in a tree: a tree's nodes took most of the time of building a level.
bool IsConvexSolid(const Geometry& geometry) {
    if (geometry.indices.empty()) {
        return false;
    }
    const Bounds extent = geometry.Extent();
    const float slack = 1e-5F * std::max(glm::length(extent.Size()), 1e-3F);
    // Corners that should meet are made by different sums, so they are told apart only beyond a rounding.
    const float step = 1e-4F * std::max(glm::length(extent.Size()), 1e-3F);
    using Corner = std::array<int, 3>;
    std::vector<Corner> corners;
    corners.reserve(geometry.vertices.size());
    for (const MeshVertex& vertex : geometry.vertices) {
        const glm::ivec3 at(glm::round(vertex.position / step));
        corners.push_back({at.x, at.y, at.z});
    }
    // Vertices at the same corner get the same number, so that an edge is one key of 64 bits.
    std::vector<uint32_t> byCorner(corners.size());
    std::iota(byCorner.begin(), byCorner.end(), 0);
    std::ranges::sort(byCorner, std::less{}, [&](uint32_t vertex) { return corners[vertex]; });
    std::vector<uint64_t> cornerOf(corners.size());
    for (size_t at = 0, number = 0; at < byCorner.size(); ++at) {
        number += at > 0 && corners[byCorner[at]] != corners[byCorner[at - 1]] ? 1 : 0;
        cornerOf[byCorner[at]] = number;
    }
    const auto edge = [&](uint32_t from, uint32_t to) { return cornerOf[from] << 32 | cornerOf[to]; };
    // Each edge, from one corner to the next, with the corner of its triangle that it leaves out.
    std::vector<std::pair<uint64_t, uint32_t>> edges;
    edges.reserve(geometry.indices.size());
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            edges.emplace_back(edge(geometry.indices[i + corner], geometry.indices[i + (corner + 1) % 3]),
                               geometry.indices[i + (corner + 2) % 3]);
        }
    }
    const auto ends = &std::pair<uint64_t, uint32_t>::first;
    std::ranges::sort(edges, std::less{}, ends);
    if (std::ranges::adjacent_find(edges, std::equal_to{}, ends) != edges.end()) {
        return false;
    }
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const Vec3& a = geometry.vertices[geometry.indices[i]].position;
        const Vec3 cross = glm::cross(geometry.vertices[geometry.indices[i + 1]].position - a,
                                      geometry.vertices[geometry.indices[i + 2]].position - a);
        if (glm::length(cross) <= 0) {
            return false;
        }
        const Vec3 out = Normalized(cross);
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint64_t across = edge(geometry.indices[i + (corner + 1) % 3], geometry.indices[i + corner]);
            const auto found = std::ranges::lower_bound(edges, across, std::less{}, ends);
            if (found == edges.end() || found->first != across ||
                glm::dot(geometry.vertices[found->second].position - a, out) > slack) {
                return false;
            }
        }
    }
    return true;
}

/// Marks the triangles of each copy that lie inside another copy that is a convex solid and jumps with it, deeper
/// than `margin` below each of its faces. The solid's own faces are nearer the eye than any of them, by more than
/// the depth buffer can fail to tell apart, and its faces turned to the sun cover any shadow that they cast.
std::vector<bool> Buried(const Geometry& merged, const std::vector<CopyRange>& copies, float margin) {
    std::vector<bool> buried(merged.indices.size() / 3, false);
    std::vector<Bounds> extents;
    extents.reserve(copies.size());
    for (const CopyRange& copy : copies) {
        Bounds extent{merged.vertices[copy.firstVertex].position, merged.vertices[copy.firstVertex].position};
        for (size_t vertex = copy.firstVertex; vertex < copy.vertexEnd; ++vertex) {
            extent.Encapsulate(merged.vertices[vertex].position);
        }
        extents.push_back(extent);
    }
    std::vector<Vec4> planes;
    // Whether each vertex of the copy being tested lies inside the solid, found once for all the triangles that
    // share it: unknown, out or in.
    enum class Inside : uint8_t { Unknown, No, Yes };
    std::vector<Inside> known;
    for (size_t solid = 0; solid < copies.size(); ++solid) {
        const CopyRange& outer = copies[solid];
        if (!outer.isConvex) {
            continue;
        }
        planes.clear();
        for (size_t i = outer.firstIndex; i < outer.indexEnd; i += 3) {
            const Vec3& a = merged.vertices[merged.indices[i]].position;
            const Vec3 out = Normalized(glm::cross(merged.vertices[merged.indices[i + 1]].position - a,
                                                   merged.vertices[merged.indices[i + 2]].position - a));
            planes.emplace_back(out, glm::dot(out, a) - margin);
        }
        const Bounds& within = extents[solid];
        const auto inside = [&](const Vec3& point) {
            return within.Contains(point) && std::ranges::all_of(planes, [&](const Vec4& plane) {
                       return glm::dot(Vec3(plane), point) < plane.w;
                   });
        };
        for (size_t other = 0; other < copies.size(); ++other) {
            const CopyRange& inner = copies[other];
            const Bounds& extent = extents[other];
            if (other == solid || inner.hop != outer.hop || glm::any(glm::lessThan(extent.max, within.min)) ||
                glm::any(glm::greaterThan(extent.min, within.max))) {
                continue;
            }
            // A copy's triangles name only its own vertices.
            known.assign(inner.vertexEnd - inner.firstVertex, Inside::Unknown);
            const auto isInside = [&](uint32_t vertex) {
                Inside& found = known[vertex - inner.firstVertex];
                if (found == Inside::Unknown) {
                    found = inside(merged.vertices[vertex].position) ? Inside::Yes : Inside::No;
                }
                return found == Inside::Yes;
            };
            for (size_t i = inner.firstIndex; i < inner.indexEnd; i += 3) {
                if (!buried[i / 3] && isInside(merged.indices[i]) && isInside(merged.indices[i + 1]) &&
                    isInside(merged.indices[i + 2])) {
                    buried[i / 3] = true;
                }
            }
        }
    }
    return buried;
}

/// Whether the triangle, lifted by anything from 0 to `lift`, faces away from every point of `seenFrom`. The test is
/// on the plane of the triangle, which is linear in the point, so it holds for the whole box when it holds for each
/// of its corners; the margin keeps a face that the box only grazes.
bool FacesAwayFrom(const Bounds& seenFrom, float lift, const Vec3& a, const Vec3& b, const Vec3& c) {
    constexpr float kMargin = 0.01F;
    // Clockwise when seen from the front, so this points out of the front in a left-handed space.
    const Vec3 cross = glm::cross(b - a, c - a);
    const float area = glm::length(cross);
    if (area <= 0) {
        return false;
    }
    const Vec3 front = cross / area;
    // A triangle lifted by `lift` is seen from the box as the same one is from the box lowered by as much.
    const Vec3 least = seenFrom.min - kUp * std::max(lift, 0.0F);
    const Vec3 most = seenFrom.max - kUp * std::min(lift, 0.0F);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 eye{(corner & 1) != 0 ? most.x : least.x, (corner & 2) != 0 ? most.y : least.y,
                       (corner & 4) != 0 ? most.z : least.z};
        if (glm::dot(eye - a, front) > -kMargin) {
            return false;
        }
    }
    return true;
}

/// Leaves out the vertices that no triangle uses, the corners of those left out or without an area, and keeps the
/// others in their order. A software device may shade every vertex from the least to the most that a draw names, and
/// the device's copy holds them all.
void DropUnused(Geometry& geometry) {
    constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> renumbered(geometry.vertices.size(), kUnused);
    for (const uint32_t index : geometry.indices) {
        renumbered[index] = 0;
    }
    uint32_t kept = 0;
    for (size_t vertex = 0; vertex < geometry.vertices.size(); ++vertex) {
        if (renumbered[vertex] != kUnused) {
            renumbered[vertex] = kept;
            geometry.vertices[kept++] = geometry.vertices[vertex];
        }
    }
    geometry.vertices.resize(kept);
    geometry.vertices.shrink_to_fit();
    for (uint32_t& index : geometry.indices) {
        index = renumbered[index];
    }
}

void Append(Geometry& merged, const Geometry& geometry, const PlacedShape& placed) {
    const auto first = static_cast<uint32_t>(merged.vertices.size());
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placed.transform)));
    for (const MeshVertex& vertex : geometry.vertices) {
        merged.Add({placed.transform * Vec4(vertex.position, 1), Normalized(turn * vertex.normal),
                    glm::mix(Vec2(placed.uv), Vec2(placed.uv.z, placed.uv.w), vertex.uv), placed.color, placed.hop});
    }
    // A mirror image is wound the other way round.
    const size_t second = glm::determinant(turn) < 0 ? 2 : 1;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        for (const size_t corner : {i, i + second, i + 3 - second}) {
            merged.indices.push_back(first + geometry.indices[corner]);
        }
    }
}

} // namespace

ModelPart::ModelPart(PartLook look, const PlacedShape& first, std::optional<Bounds> seenFrom)
    : _look(std::move(look)), _extent(first.bounds), _seenFrom(seenFrom) {
    Add(first);
}

void ModelPart::Add(const PlacedShape& shape) {
    _shapes.push_back(shape);
    Encapsulate(_extent, {shape.bounds.min, shape.bounds.max + kUp * shape.hop.x});
}

/// A level built by a `LevelBuilder`, and what it made.
struct ModelPart::Aside {
    std::shared_ptr<LevelBuilder::Task> task;
    Geometry geometry;
    std::vector<MeshPiece> pieces;
};

ModelPart::~ModelPart() {
    for (const std::shared_ptr<Aside>& aside : _aside) {
        if (aside) {
            aside->task->Withdraw();
        }
    }
}

int64_t ModelPart::LevelsBuilt() {
    return State<LevelBuilds>().count;
}

int64_t ModelPart::LevelsBuiltAside() {
    return State<LevelBuilds>().aside;
}

void ModelPart::CountFrame() {
    ++State<LevelBuilds>().frame;
}

void ModelPart::LetGoIdle() const {
    const uint64_t frame = State<LevelBuilds>().frame;
    if (frame == _idleLetGo) {
        return;
    }
    _idleLetGo = frame;
    for (int level = 0; level < kLevels; ++level) {
        // A level not asked for in this frame is in none of its lists.
        if (_levels[level] && frame - _asked[level] > kIdleFrames) {
            _levels[level].reset();
        }
    }
}

const Mesh& ModelPart::Asked(int level) const {
    _asked[level] = State<LevelBuilds>().frame;
    return *_levels[level];
}

float ModelPart::ToleranceOf(int level) {
    return std::ldexp(kFinestTolerance, level);
}

bool ModelPart::TakeAside(int level) const {
    const std::shared_ptr<Aside> aside = _aside[level];
    if (!aside || !aside->task->IsDone()) {
        return false;
    }
    _aside[level].reset();
    const float within = ToleranceOf(level);
    ++State<LevelBuilds>().aside;
    _levels[level] = std::make_unique<Mesh>(std::move(aside->geometry), std::move(aside->pieces),
                                            [this, within] { return Merge(within).first; });
    KeepOutlineIfShading(*_levels[level]);
    return true;
}

void ModelPart::Build(int level) const {
    // What the builder has begun is as far along as anything that could be begun here.
    if (const std::shared_ptr<Aside> aside = _aside[level]; aside && aside->task->Withdraw()) {
        TakeAside(level);
        return;
    }
    _aside[level].reset();
    const float within = ToleranceOf(level);
    // Drawn only: once the device holds it, the geometry is made again only if something reads it.
    auto [geometry, pieces] = Merge(within);
    ++State<LevelBuilds>().count;
    _levels[level] =
        std::make_unique<Mesh>(std::move(geometry), std::move(pieces), [this, within] { return Merge(within).first; });
    KeepOutlineIfShading(*_levels[level]);
}

void ModelPart::KeepOutlineIfShading(Mesh& mesh) const {
    // Any level may be drawn as the shadow of something nearer than the things it is drawn for.
    if (_look.castsShadow) {
        mesh.KeepOutline();
    }
}

const Mesh& ModelPart::MeshWithin(float tolerance) const {
    LetGoIdle();
    const int level = Clamp(std::ilogb(tolerance / kFinestTolerance), 0, kLevels - 1);
    if (!_levels[level]) {
        Build(level);
    }
    return Asked(level);
}

const Mesh& ModelPart::MeshNear(float tolerance) const {
    LetGoIdle();
    const int level = Clamp(std::ilogb(tolerance / kFinestTolerance), 0, kLevels - 1);
    if (_levels[level] || TakeAside(level)) {
        return Asked(level);
    }
    LevelBuilder* builder = LevelBuilder::Current();
    if (builder == nullptr || (_aside[level] && _aside[level]->task->HasFailed())) {
        Build(level);
        return Asked(level);
    }
    const auto handOut = [&] {
        if (!_aside[level]) {
            const auto aside = std::make_shared<Aside>();
            const float within = ToleranceOf(level);
            aside->task = std::make_shared<LevelBuilder::Task>(
                [this, within, made = aside.get()] { std::tie(made->geometry, made->pieces) = Merge(within); });
            _aside[level] = aside;
            return aside->task;
        }
        return _aside[level]->task;
    };
    // The finer first: it strays less than asked.
    for (const int near : {level - 1, level + 1}) {
        if (near >= 0 && near < kLevels && (_levels[near] || TakeAside(near))) {
            const bool isNew = !_aside[level];
            if (const auto task = handOut(); isNew) {
                builder->Add(task);
            }
            return Asked(near);
        }
    }
    if (builder->IsGathering()) {
        // The look that asks is taken again once this is built, so what it is given meanwhile is never drawn.
        builder->Gather(handOut());
        static const Mesh kNothing;
        const auto built = std::ranges::find_if(_levels, [](const auto& mesh) { return mesh != nullptr; });
        return built != _levels.end() ? Asked(static_cast<int>(built - _levels.begin())) : kNothing;
    }
    Build(level);
    return Asked(level);
}

std::pair<Geometry, std::vector<MeshPiece>> ModelPart::Merge(float tolerance) const {
    // A crowd is many copies of a few shapes.
    std::map<std::pair<const KitShape*, int>, Geometry> built;
    std::vector<std::pair<const PlacedShape*, const Geometry*>> copies;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    for (const PlacedShape& placed : _shapes) {
        if (glm::length(placed.bounds.Size()) < 3 * tolerance) {
            continue;
        }
        const float scale = LargestScale(placed.transform);
        const auto [found, isNew] = built.try_emplace({placed.shape.get(), RoundToInt(4 * std::log2(scale))});
        if (isNew) {
            found->second = placed.shape->Build(tolerance / scale);
        }
        copies.emplace_back(&placed, &found->second);
        vertexCount += found->second.vertices.size();
        indexCount += found->second.indices.size();
    }
    Geometry merged;
    merged.vertices.reserve(vertexCount);
    merged.indices.reserve(indexCount);
    std::map<const Geometry*, bool> convex;
    std::vector<CopyRange> ranges;
    ranges.reserve(copies.size());
    for (const auto& [placed, geometry] : copies) {
        CopyRange& range = ranges.emplace_back();
        range.firstVertex = merged.vertices.size();
        range.firstIndex = merged.indices.size();
        Append(merged, *geometry, *placed);
        range.vertexEnd = merged.vertices.size();
        range.indexEnd = merged.indices.size();
        range.hop = placed->hop;
        const auto [known, isNew] = convex.try_emplace(geometry);
        if (isNew) {
            known->second = IsConvexSolid(*geometry);
        }
        range.isConvex = known->second;
    }
    // Deeper than the depth buffer's step at the farthest that this detail is drawn, where each step of detail
    // doubles the distance and the tolerance alike.
    const std::vector<bool> buried = _look.material && _look.material->blend == BlendMode::Opaque
                                         ? Buried(merged, ranges, std::max(kBuriedMargin, tolerance))
                                         : std::vector<bool>(merged.indices.size() / 3);
    const bool facesAway = _seenFrom && !_look.castsShadow && _look.material && !_look.material->twoSided;
    // The mesh is kept for as long as the model is, so it takes no more room than it fills.
    std::vector<uint32_t> all = std::move(merged.indices);
    merged.indices.clear();
    merged.indices.reserve(all.size());
    PieceMaker pieces;
    for (const CopyRange& range : ranges) {
        const size_t firstIndex = merged.indices.size();
        for (size_t i = range.firstIndex; i < range.indexEnd; i += 3) {
            const Vec3& a = merged.vertices[all[i]].position;
            const Vec3& b = merged.vertices[all[i + 1]].position;
            const Vec3& c = merged.vertices[all[i + 2]].position;
            if (buried[i / 3] || (facesAway && FacesAwayFrom(*_seenFrom, range.hop.x, a, b, c))) {
                continue;
            }
            merged.indices.insert(merged.indices.end(), {all[i], all[i + 1], all[i + 2]});
        }
        pieces.Add(merged, range.firstVertex, range.vertexEnd, firstIndex, range.hop);
    }
    merged.indices.shrink_to_fit();
    DropUnused(merged);
    return {std::move(merged), pieces.Take()};
}

void Model::Add(const PartLook& look, const PlacedShape& shape) {
    const glm::ivec3 cell = CellOf(shape.bounds);
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (_cells[i] == cell && _parts[i].Look() == look) {
            _parts[i].Add(shape);
            return;
        }
    }
    _parts.emplace_back(look, shape, _seenFrom);
    _cells.push_back(cell);
}

void Model::Trim() {
    // A model is kept for as long as the game runs, and the crowd's parts hold thousands of shapes.
    _parts.shrink_to_fit();
    _cells.shrink_to_fit();
    for (ModelPart& part : _parts) {
        part.Trim();
    }
}

Bounds Model::Extent() const {
    Bounds extent = _parts.empty() ? Bounds{} : _parts.front().Extent();
    for (const ModelPart& part : _parts) {
        Encapsulate(extent, part.Extent());
    }
    return extent;
}

} // namespace quendrix::engine
