/*
 * Checks the distance field against hand-computed lengths, then packs 160 glyphs into one atlas.
 * Each new glyph is compared with the earlier ones on its page. The stored pointers are used until
 * the end, so entries must keep their address while pages grow and get added.
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/text/distance_field.h"

namespace quendrix::engine {
namespace {

TEST(DistanceField, MeasuresStraightLinesToTheInk) {
    const GlyphCoverage square{.size = {5, 5}, .pixels = std::vector<std::uint8_t>(25, 255)};
    const std::vector<float> distances = SignedDistances(square, {10, 10}, {25, 25});

    // The ink covers pixels 10 to 14 on both axes. Pixel (12, 12) is 3 from the nearest blank one,
    // hence -3, and (7, 6) is 3 and 4 from the corner (10, 10), hence 5.
    EXPECT_FLOAT_EQ(distances[12 * 25 + 12], -3);
    EXPECT_FLOAT_EQ(distances[12 * 25 + 20], 6);
    EXPECT_FLOAT_EQ(distances[6 * 25 + 7], 5);
}

TEST(GlyphAtlas, GlyphsKeepApartAndInPlaceAsPagesFill) {
    FaceLibrary library;
    const Face& face = library.Find("WenQuanYi Micro Hei");
    GlyphAtlas atlas;
    constexpr unsigned kFirstIdeograph = 5000;
    constexpr float kReach = GlyphAtlas::kReach;

    std::vector<const AtlasGlyph*> stored;
    for (unsigned glyph = kFirstIdeograph; glyph < kFirstIdeograph + 160; ++glyph) {
        const AtlasGlyph& added = atlas.Find(face, glyph);
        // Within the page as it is now, which grows as it fills.
        EXPECT_TRUE((Rect{Vec2(kReach), added.page->Size() - kReach}.Contains(added.uv.max)));
        for (const AtlasGlyph* earlier : stored) {
            // A component is positive where the boxes are apart on that axis; one such axis is
            // enough.
            const Vec2 gap = glm::max(added.uv.min - earlier->uv.max, earlier->uv.min - added.uv.max);
            ASSERT_TRUE(earlier->page != added.page || std::max(gap.x, gap.y) >= 2 * kReach);
        }
        stored.push_back(&added);
    }
    EXPECT_NE(stored.front()->page, stored.back()->page);
    EXPECT_EQ(&atlas.Find(face, kFirstIdeograph), stored.front());
}

} // namespace
} // namespace quendrix::engine
