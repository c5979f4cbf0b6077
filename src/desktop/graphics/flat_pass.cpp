#include "desktop/graphics/flat_pass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace quendrix::desktop {
namespace {

using engine::Vec2;
using engine::Vec4;

static_assert(sizeof(engine::DrawVertex) == (2 + 2 + 4 + 2) * sizeof(float));

/// The scissor's box, x, y, width and height, for `clip`.
glm::ivec4 Clip(const engine::Rect& clip, const engine::Mat4& toClip, const Surface& surface) {
    Vec2 min(1);
    Vec2 max(0);
    for (const Vec2& corner : {clip.min, clip.max, Vec2(clip.min.x, clip.max.y), Vec2(clip.max.x, clip.min.y)}) {
        const Vec4 projected = toClip * Vec4(corner, 0, 1);
        const Vec2 share = glm::clamp(Vec2(projected) / std::max(projected.w, 1e-4F) / 2.0F + 0.5F, 0.0F, 1.0F);
        min = glm::min(min, share);
        max = glm::max(max, share);
    }
    const glm::ivec2 from = glm::round(min * Vec2(surface.size));
    const glm::ivec2 to = glm::round(max * Vec2(surface.size));
    return {surface.origin.x + from.x, surface.origin.y + from.y, to.x - from.x, to.y - from.y};
}

Vec4 Inset(const Vec4& rect, const engine::SpriteBorder& border) {
    return rect + Vec4(border.left, border.bottom, -border.right, -border.top);
}

void SetMask(Program& program, const engine::DrawMask& mask) {
    const Vec2 size = mask.sprite->Size();
    const Vec4 outer(mask.rect.min, mask.rect.max);
    program.Set("mask", 1);
    program.Set("toMask", mask.fromList);
    program.Set("maskOuter", outer);
    program.Set("maskInner", Inset(outer, mask.border));
    program.Set("maskMiddle", Inset({0, 0, size}, mask.sprite->border) / Vec4(size, size));
}

/// How many texels of a picture a pixel steps over.
struct TexelSteps {
    float fewest = 0;
    float most = 0;
};

/// The fewest and the most texels of a picture of `size` that a pixel steps over, along any axis, in the triangles of
/// `indices`, which `toPixels` takes to the surface's pixels; 0 where it cannot be told. The device picks a mipmap by
/// the larger of the steps along the two axes of the screen, which is at least the largest of the four by which the
/// texel moves, and at most the longer of the two steps.
TexelSteps TexelsPerPixel(std::span<const engine::DrawVertex> vertices, std::span<const uint32_t> indices,
                          const glm::mat2& toPixels, const Vec2& size) {
    float fewest = std::numeric_limits<float>::infinity();
    float most = 0;
    for (size_t at = 0; at + 2 < indices.size(); at += 3) {
        const engine::DrawVertex& first = vertices[indices[at]];
        const engine::DrawVertex& second = vertices[indices[at + 1]];
        const engine::DrawVertex& third = vertices[indices[at + 2]];
        const glm::mat2 across(toPixels * (second.position - first.position),
                               toPixels * (third.position - first.position));
        const float area = glm::determinant(across);
        if (std::abs(area) < 1e-3F) {
            continue;
        }
        const glm::mat2 texels((second.uv - first.uv) * size, (third.uv - first.uv) * size);
        const glm::mat2 step = texels * glm::inverse(across);
        fewest = std::min(fewest, std::max(std::max(std::abs(step[0][0]), std::abs(step[0][1])),
                                           std::max(std::abs(step[1][0]), std::abs(step[1][1]))));
        most = std::max({most, glm::length(step[0]), glm::length(step[1])});
    }
    if (!std::isfinite(fewest) || !std::isfinite(most)) {
        return {};
    }
    return {fewest, most};
}

} // namespace

void FlatPass::Draw(const engine::DrawList& list, const engine::Mat4& toClip, const Surface& surface) {
    _drawn.clear();
    if (list.Indices().empty()) {
        return;
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Batches that read the same picture and mask are drawn together, and those that are also cut alike in one call.
    const std::vector<uint32_t> order = list.DrawOrder();
    _indices.clear();
    std::vector<Run>& runs = _runs;
    runs.clear();
    for (const uint32_t at : order) {
        const engine::DrawBatch& batch = list.Batches()[at];
        if (batch.indexCount == 0) {
            continue;
        }
        const auto from = std::span(list.Indices()).subspan(batch.firstIndex, batch.indexCount);
        if (runs.empty() || runs.back().batch->texture != batch.texture || runs.back().batch->mask != batch.mask ||
            runs.back().batch->clip != batch.clip) {
            runs.push_back({&batch, static_cast<uint32_t>(_indices.size()), 0});
        }
        _indices.insert(_indices.end(), from.begin(), from.end());
        runs.back().indexCount += batch.indexCount;
    }
    _triangles.Fill(std::as_bytes(std::span(list.Vertices())), _indices);
    // Flat on the surface, so that a step across the list is the same number of pixels everywhere.
    const bool flat = toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[3][3] == 1;
    const glm::mat2 toPixels =
        glm::mat2(Vec2(toClip[0]) * Vec2(surface.size) / 2.0F, Vec2(toClip[1]) * Vec2(surface.size) / 2.0F);
    // A list with a clip keeps the scissor on throughout, around the surface where a run is not clipped, which cuts
    // nothing since the viewport is the surface: the renderer keeps a copy of its state after each time the scissor is
    // turned on or off, and none after its box moves.
    const bool clipped = std::ranges::any_of(runs, [](const Run& run) { return run.batch->clip.has_value(); });
    if (clipped) {
        glEnable(GL_SCISSOR_TEST);
    }
    std::optional<glm::ivec4> box;
    State state;
    for (const Run& run : runs) {
        const engine::DrawBatch& batch = *run.batch;
        const glm::ivec4 cut = batch.clip
                                   ? Clip(*batch.clip, toClip, surface)
                                   : glm::ivec4(surface.origin.x, surface.origin.y, surface.size.x, surface.size.y);
        if (clipped && box != cut) {
            glScissor(cut.x, cut.y, cut.z, cut.w);
            box = cut;
        }
        TexelSteps steps;
        if (flat && batch.texture != nullptr && !batch.texture->File().empty()) {
            steps = TexelsPerPixel(list.Vertices(), std::span(_indices).subspan(run.firstIndex, run.indexCount),
                                   toPixels, batch.texture->Size());
        }
        Prepare(batch, steps.fewest, steps.most, toClip, state);
        _triangles.Draw(run.firstIndex, run.indexCount);
        _drawn.push_back(run.indexCount);
    }
    if (clipped) {
        glDisable(GL_SCISSOR_TEST);
    }
}

engine::Picture FlatPass::White() {
    engine::Picture picture = engine::Picture::Blank(3, 3);
    std::ranges::fill(picture.pixels, 255);
    return picture;
}

void FlatPass::Prepare(const engine::DrawBatch& batch, float texelsPerPixel, float mostTexelsPerPixel,
                       const engine::Mat4& toClip, State& state) {
    // White multiplies the colour by exactly one.
    const engine::Texture& texture = batch.texture != nullptr ? *batch.texture : _white;
    _resources.Bind(texture, Wrap::Clamp, 0, texelsPerPixel, mostTexelsPerPixel);
    // Unmasked, a batch takes the program that reads no mask: in software a read costs each pixel about as much as
    // the picture's own, and most of the interface, the large blended quads among it, has no mask.
    if (batch.mask) {
        _resources.Bind(*batch.mask->sprite->texture, Wrap::Clamp, 1);
    }
    Program& program = batch.mask ? _programs.Use("flat", {"TEXTURED", "MASKED"}) : _programs.Use("flat", {"TEXTURED"});
    // A value is set again only after another program has been used, which may have left it otherwise.
    const bool glyphs = texture.Pixels().format == engine::PixelFormat::Gray;
    const Vec2 uvScale = glyphs ? Vec2(1) / texture.Size() : Vec2(1);
    if (state.program != &program) {
        state = {&program};
        program.Set("toClip", toClip);
    }
    if (state.glyphs != glyphs) {
        program.Set("glyphs", glyphs ? 1 : 0);
        state.glyphs = glyphs;
    }
    if (state.uvScale != uvScale) {
        program.Set("uvScale", uvScale);
        state.uvScale = uvScale;
    }
    if (batch.mask && state.mask != batch.mask) {
        SetMask(program, *batch.mask);
        state.mask = batch.mask;
    }
}

} // namespace quendrix::desktop
