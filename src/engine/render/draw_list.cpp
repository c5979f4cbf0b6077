/*
 * Gathers quads, slices and glyphs into batches of triangles, then works out an order that lets
 * batches of one texture and mask follow each other. Vertices are transformed as they are added,
 * so a later SetTransform leaves them alone. The top of the cut stack gives the clip and mask for
 * what is added next, and a change of either, or of texture, starts a new batch. Solid upright
 * quads are also remembered, so that Hides can tell when an area is covered.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/render/texture.h"

namespace quendrix::engine {
namespace {

// Scales the border and shrinks it if opposite sides would meet. Borders of 10 and 10 in a
// rectangle 10 wide leave room for 0.5, so each becomes 5, and top and bottom are halved as well.
// The small floor avoids dividing by zero when there is no border.
SpriteBorder FitBorder(const SpriteBorder& border, const Rect& rect, float scale) {
    const Vec2 wanted = Vec2(border.left + border.right, border.bottom + border.top) * scale;
    // Both axes shrink alike, so that round corners stay round.
    const Vec2 room = glm::abs(rect.Size()) / glm::max(wanted, Vec2(1e-3F));
    scale *= std::min({1.0F, room.x, room.y});
    return {border.left * scale, border.bottom * scale, border.right * scale, border.top * scale};
}

/// Rectangles that only touch along an edge count too, in case the pixels there are shared.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that lie apart give an empty one, not an inverted one: 0 to 10 and 20 to 30
    // become 20 to 20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

} // namespace

void DrawList::SetTransform(const Mat4& transform) {
    // Keeps the x and y parts of the two axes and of the translation; depth is dropped, since the
    // list is flat.
    _transform = {Vec3(Vec2(transform[0]), 0), Vec3(Vec2(transform[1]), 0), Vec3(Vec2(transform[3]), 1)};
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Color& color, const Rect& uv) {
    AddCorners(texture, rect, uv, color, {});
}

// Draws a grid of three by three quads whose corners keep their size while the middle stretches. A
// sprite 30 wide with borders of 10, drawn from 0 to 100, is cut at 0, 10, 90 and 100, with u at
// 0, 1/3, 2/3 and 1. Positions use the fitted border and texture coordinates the authored one.
// Rows run from the top, where v is 0; cells without area are dropped by AddCorners.
void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale) {
    const SpriteBorder drawn = FitBorder(sprite.border, rect, borderScale);
    const Vec2 size = sprite.Size();
    const std::array x{rect.min.x, rect.min.x + drawn.left, rect.max.x - drawn.right, rect.max.x};
    const std::array y{rect.max.y, rect.max.y - drawn.top, rect.min.y + drawn.bottom, rect.min.y};
    const std::array u{0.0F, sprite.border.left / size.x, 1 - sprite.border.right / size.x, 1.0F};
    const std::array v{0.0F, sprite.border.top / size.y, 1 - sprite.border.bottom / size.y, 1.0F};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            AddQuad(sprite.texture.get(), {{x[column], y[row + 1]}, {x[column + 1], y[row]}}, color,
                    {{u[column], v[row]}, {u[column + 1], v[row + 1]}});
        }
    }
}

void DrawList::AddGlyph(const Texture& atlas, const Rect& rect, const Rect& uv, const GlyphStyle& style) {
    AddCorners(&atlas, rect, uv, style.color, {style.edge, style.softness});
}

void DrawList::AddCorners(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color,
                          const Vec2& edge) {
    if (color.a <= 0 || rect.Width() == 0 || rect.Height() == 0) {
        return;
    }
    const std::array<DrawVertex, 4> corners{{{{rect.min.x, rect.max.y}, uv.min, color, edge},
                                             {rect.max, {uv.max.x, uv.min.y}, color, edge},
                                             {{rect.max.x, rect.min.y}, uv.max, color, edge},
                                             {rect.min, {uv.min.x, uv.max.y}, color, edge}}};
    AddTriangles(texture, corners, std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3});
    const Cut& cut = _cuts.back();
    if (color.a < 1 || (texture != nullptr && !texture->Opaque()) || cut.clip || cut.mask) {
        return;
    }
    // Upright in the list's space: the corners from the top left, clockwise.
    const std::span<const DrawVertex> added(_vertices.end() - 4, _vertices.end());
    const auto same = [&](size_t one, size_t other, int axis) {
        return added[one].position[axis] == added[other].position[axis];
    };
    // Opposite sides must line up with the axes. A quad under a quarter turn fails this too and is
    // simply not remembered, which costs a chance to hide something but never hides wrongly.
    if (same(0, 3, 0) && same(1, 2, 0) && same(0, 1, 1) && same(2, 3, 1)) {
        _opaque.push_back(
            {glm::min(added[0].position, added[2].position), glm::max(added[0].position, added[2].position)});
    }
}

// One remembered rectangle must hold the whole area; two that cover it together do not count.
bool DrawList::Hides(const Rect& area) const {
    return std::ranges::any_of(_opaque,
                               [&](const Rect& rect) { return rect.Contains(area.min) && rect.Contains(area.max); });
}

void DrawList::AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
    const Cut& cut = _cuts.back();
    // Only the last batch can be extended, so the batches keep the order in which things were
    // added.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != cut.clip ||
        _batches.back().mask != cut.mask) {
        _batches.push_back({texture, cut.clip, cut.mask, static_cast<uint32_t>(_indices.size()), 0});
    }
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (DrawVertex vertex : vertices) {
        vertex.position = ToList(vertex.position);
        _vertices.push_back(vertex);
    }
    for (const uint32_t index : indices) {
        // Indices count from the caller's first vertex: with 4 vertices already in the list, 0 to
        // 3 become 4 to 7.
        _indices.push_back(first + index);
    }
    _batches.back().indexCount += indices.size();
}

// Returns each batch's index once. If A and C share a texture and B between them has another, the
// order is A, C, B when C is clear of B, and A, B, C when it overlaps B.
std::vector<uint32_t> DrawList::DrawOrder() const {
    // Each batch joins the latest run of its texture and mask that it can move back to without passing a batch that it
    // overlaps; otherwise it starts a run at the end. A few hundred batches a frame, so each looks back at the runs.
    struct Run {
        uint32_t first = 0;
        uint32_t last = 0;
        Rect bounds;
    };
    const auto count = static_cast<uint32_t>(_batches.size());
    std::vector<Rect> bounds(count);
    for (uint32_t at = 0; at < count; ++at) {
        const DrawBatch& batch = _batches[at];
        Rect box{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
        for (uint32_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; ++index) {
            box.min = glm::min(box.min, _vertices[_indices[index]].position);
            box.max = glm::max(box.max, _vertices[_indices[index]].position);
        }
        // A batch without indices keeps its inverted box, which overlaps no finite one and leaves
        // a union unchanged.
        bounds[at] = box;
    }
    // The runs' batches, each run's in a chain from its first.
    constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> next(count, kNone);
    std::vector<Run> runs;
    for (uint32_t at = 0; at < count; ++at) {
        const DrawBatch& batch = _batches[at];
        const auto overlaps = [&](const Run& run) {
            // The run's bounds are a quick way out; they may span gaps, so a hit is settled batch
            // by batch.
            if (!Overlap(run.bounds, bounds[at])) {
                return false;
            }
            for (uint32_t other = run.first; other != kNone; other = next[other]) {
                if (Overlap(bounds[other], bounds[at])) {
                    return true;
                }
            }
            return false;
        };
        Run* joined = nullptr;
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            const DrawBatch& first = _batches[run->first];
            // The match is tested before the overlap because a batch joins at the end of its run
            // and so still draws over the run's earlier ones. Clips may differ within a run.
            if (first.texture == batch.texture && first.mask == batch.mask) {
                joined = &*run;
                break;
            }
            if (overlaps(*run)) {
                break;
            }
        }
        if (joined == nullptr) {
            runs.push_back({at, at, bounds[at]});
            continue;
        }
        next[joined->last] = at;
        joined->last = at;
        joined->bounds = Union(joined->bounds, bounds[at]);
    }
    std::vector<uint32_t> order;
    order.reserve(count);
    for (const Run& run : runs) {
        for (uint32_t at = run.first; at != kNone; at = next[at]) {
            order.push_back(at);
        }
    }
    return order;
}

void DrawList::PushClip(const Rect& rect) {
    // Starting from a copy carries the outer mask on into the new cut.
    Cut cut = _cuts.back();
    cut.clip = cut.clip ? Intersection(*cut.clip, ToList(rect)) : ToList(rect);
    _cuts.push_back(cut);
}

void DrawList::PushMask(const Sprite& sprite, const Rect& rect, float borderScale) {
    PushClip(rect);
    // PushClip has already added the cut, so one Pop undoes both. This mask takes the place of an
    // outer one, of which only the clip still applies. The inverse transform leads from the list's
    // space back to that of the rectangle.
    _cuts.back().mask = {&sprite, rect, FitBorder(sprite.border, rect, borderScale), glm::inverse(_transform)};
}

void DrawList::Pop() {
    // The bottom cut stays, because adding and pushing read the top one without a check.
    if (_cuts.size() > 1) {
        _cuts.pop_back();
    }
}

// Gives the upright box around the transformed rectangle, so a turned clip covers more than the
// rectangle itself. One of 4 by 2 under a quarter turn has half sizes of 1 and 2, and becomes 2 by
// 4.
Rect DrawList::ToList(const Rect& rect) const {
    const Vec2 center = ToList(rect.Center());
    const Vec2 half =
        glm::abs(Vec2(_transform[0]) * rect.Width()) / 2.0F + glm::abs(Vec2(_transform[1]) * rect.Height()) / 2.0F;
    return {center - half, center + half};
}

} // namespace quendrix::engine
