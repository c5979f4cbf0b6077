/*
 * Packs distance fields of glyphs into texture pages as they are asked for. Find rasterizes a new
 * glyph, Add computes its field at twice the page's resolution and averages it down, and Reserve
 * places it on the last page, in shelves from left to right and top to bottom. Neither the map nor
 * the deque moves its elements as it grows, so returned glyphs and their page pointers stay valid.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/text/distance_field.h"

namespace quendrix::engine {

const AtlasGlyph& GlyphAtlas::Find(const Face& face, unsigned glyph) {
    // The key holds the face's address, so a face must outlive the atlas. Glyphs without ink are
    // kept too and rasterized just once.
    const auto [entry, isNew] = _glyphs.try_emplace({&face, glyph});
    if (isNew) {
        entry->second = Add(face.Rasterize(glyph));
    }
    return entry->second;
}

AtlasGlyph GlyphAtlas::Add(const GlyphCoverage& coverage) {
    if (coverage.pixels.empty()) {
        return {};
    }
    // Each texel is the mean of a square of four distances, which smooths away the raster's steps.
    static_assert(Face::kPixelsPerEm == 2 * kTexelsPerEm);
    // Rounded up, so an odd last pixel keeps its texel: 75 pixels make 38 texels, or 62 with the
    // reach on both sides.
    const glm::ivec2 inkSize = (coverage.size + 1) / 2;
    const glm::ivec2 size = inkSize + 2 * kReach;
    const std::vector<float> distances = SignedDistances(coverage, glm::ivec2(2 * kReach), 2 * size);

    const glm::ivec2 corner = Reserve(size);
    Picture& page = _pages.back().Edit();
    const int stride = 2 * size.x;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Texel (x, y) starts at row 2y and column 2x of the distances.
            const float* square = &distances[2 * (y * stride + x)];
            const float pixels = (square[0] + square[1] + square[stride] + square[stride + 1]) / 4;
            // The outline comes to 12 / 16 = 0.75, stored as 191. Four texels inside it the value
            // reaches 1, and twelve outside 0.
            const float value = Clamp01(ValueAt(pixels / Face::kPixelsPerEm));
            page.Row(corner.y + y)[corner.x + x] = static_cast<std::uint8_t>(std::lround(value * 255));
        }
    }

    // The bearing points y up, so the box extends downwards from it by subtraction.
    const Vec2 topLeft = Vec2(coverage.bearing) / float{Face::kPixelsPerEm};
    const Vec2 extent = Vec2(inkSize) / float{kTexelsPerEm};
    return {.page = &_pages.back(),
            .ink = {topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)},
            .uv = {Vec2(corner + kReach), Vec2(corner + kReach + inkSize)}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // The next shelf starts below the tallest glyph of this one.
    if (_cursor.x + size.x > kPageSize) {
        _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    }
    // Earlier pages are not tried again. `size` must be at most kPageSize each way, or even a new
    // page has no room.
    if (_pages.empty() || _cursor.y + size.y > kPageSize) {
        _pages.emplace_back(Picture::Blank(kPageSize, kFirstPageHeight, PixelFormat::Gray));
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, size.y);
    // Doubling from 128 lands exactly on kPageSize, and the check above keeps the needed height
    // within it.
    if (const Picture& last = _pages.back().Pixels(); last.height < _cursor.y + size.y) {
        Picture& page = _pages.back().Edit();
        // Each row is a whole line of the page, so the new rows go after the last and the old keep their place.
        while (page.height < _cursor.y + size.y) {
            page.height *= 2;
        }
        page.pixels.resize(page.RowBytes() * static_cast<size_t>(page.height));
    }
    return std::exchange(_cursor, _cursor + glm::ivec2(size.x, 0));
}

} // namespace quendrix::engine
