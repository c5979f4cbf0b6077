#include "desktop/graphics/compositor.h"

#include <gtest/gtest.h>

namespace quendrix::desktop {
namespace {

using engine::DrawList;
using engine::Rect;

constexpr glm::ivec2 kScreen{540, 960};

DrawList Quads(const std::vector<Rect>& rects) {
    DrawList list;
    for (const Rect& rect : rects) {
        list.AddQuad(nullptr, rect, engine::kWhite);
    }
    return list;
}

// The interface's picture is laid over the scene only in these bands, so they must hold all that it drew: a pixel
// left out would lose a piece of the interface.
TEST(InterfaceBandsTest, HoldEveryTriangleDrawnInAFewBands) {
    // A timer at the top and a bar at the bottom overlap nothing: two bands, each as wide as what it holds, a pixel
    // wider on every side.
    EXPECT_EQ(InterfaceBands({Quads({{{200, 900}, {340, 950}}, {{10, 5.5F}, {530, 60}}})}, kScreen),
              (std::vector<glm::ivec4>{{9, 4, 531, 61}, {199, 899, 341, 951}}));

    // What overlaps is joined; what lies in the world, or is cut away, or off the screen, needs no band.
    DrawList world = Quads({{{0, 400}, {540, 500}}});
    world.world.emplace();
    DrawList clipped;
    clipped.PushClip({{0, 0}, {540, 100}});
    clipped.AddQuad(nullptr, {{100, 50}, {200, 300}}, engine::kWhite);
    clipped.AddQuad(nullptr, {{100, 600}, {200, 700}}, engine::kWhite);
    clipped.Pop();
    EXPECT_EQ(InterfaceBands(
                  {Quads({{{0, 800}, {100, 900}}, {{400, 850}, {500, 990}}, {{-50, -50}, {-10, -10}}}), world, clipped},
                  kScreen),
              (std::vector<glm::ivec4>{{99, 49, 201, 101}, {0, 799, 501, 960}}));

    // Many rows of text become no more than six bands, the closest joined first, still holding every row.
    std::vector<Rect> rows;
    rows.reserve(20);
    for (int row = 0; row < 20; ++row) {
        rows.push_back({{20, 40.0F * row}, {500, 40.0F * row + 20}});
    }
    const std::vector<glm::ivec4> bands = InterfaceBands({Quads(rows)}, kScreen);
    EXPECT_LE(bands.size(), 6);
    for (const Rect& row : rows) {
        EXPECT_TRUE(std::ranges::any_of(bands, [&](const glm::ivec4& band) {
            return band.x <= row.min.x && band.y <= row.min.y && band.z >= row.max.x && band.w >= row.max.y;
        })) << row.min.y;
    }
}

} // namespace
} // namespace quendrix::desktop
