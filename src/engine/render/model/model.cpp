#include "engine/render/model/model.h"

#include "engine/render/model/kit_shape.h"

namespace quendrix::engine {
namespace {

/// That of a part's finest mesh; it doubles with each coarser one.
constexpr float kFinestTolerance = 0.0015F;
constexpr float kCellSize = 14;
constexpr float kCoarseCellSize = 70;
/// The most that a piece of a part's mesh spans, which is left out by itself when out of sight.
constexpr float kPieceSize = 4;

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
    void Add(const Geometry& merged, size_t firstVertex, size_t firstIndex, const Vec2& hop) {
        if (merged.indices.size() == firstIndex) {
            return;
        }
        Bounds bounds{merged.vertices[firstVertex].position, merged.vertices[firstVertex].position};
        for (size_t vertex = firstVertex; vertex < merged.vertices.size(); ++vertex) {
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

ModelPart::ModelPart(PartLook look, const PlacedShape& first) : _look(std::move(look)), _extent(first.bounds) {
    Add(first);
}

void ModelPart::Add(const PlacedShape& shape) {
    _shapes.push_back(shape);
    Encapsulate(_extent, {shape.bounds.min, shape.bounds.max + kUp * shape.hop.x});
}

const Mesh& ModelPart::MeshWithin(float tolerance) const {
    const int level = Clamp(std::ilogb(tolerance / kFinestTolerance), 0, kLevels - 1);
    if (!_levels[level]) {
        const float within = std::ldexp(kFinestTolerance, level);
        // Drawn only: once the device holds it, the geometry is made again only if something reads it.
        auto [geometry, pieces] = Merge(within);
        _levels[level] = std::make_unique<Mesh>(std::move(geometry), std::move(pieces),
                                                [this, within] { return Merge(within).first; });
    }
    return *_levels[level];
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
    // The mesh is kept for as long as the model is, so it takes no more room than it fills.
    Geometry merged;
    merged.vertices.reserve(vertexCount);
    merged.indices.reserve(indexCount);
    PieceMaker pieces;
    for (const auto& [placed, geometry] : copies) {
        const size_t firstVertex = merged.vertices.size();
        const size_t firstIndex = merged.indices.size();
        Append(merged, *geometry, *placed);
        pieces.Add(merged, firstVertex, firstIndex, placed->hop);
    }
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
    _parts.emplace_back(look, shape);
    _cells.push_back(cell);
}

Bounds Model::Extent() const {
    Bounds extent = _parts.empty() ? Bounds{} : _parts.front().Extent();
    for (const ModelPart& part : _parts) {
        Encapsulate(extent, part.Extent());
    }
    return extent;
}

} // namespace quendrix::engine
