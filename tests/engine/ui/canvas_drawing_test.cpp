/*
 * Builds small scenes from text, turns them into draw lists and compares clips, vertices, colours
 * and masks with numbers worked out by hand. Screen canvases come out in pixels, at two canvas
 * units to a pixel, so a 200 unit square covers 100 by 100. Areas and bounds are taken from the
 * triangles themselves, which checks a shape without fixing how it is cut up.
 */
#include "engine/ui/canvas_drawing.h"

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "ui_test.h"

namespace quendrix::engine {
namespace {

class CanvasDrawingTest : public UiTest {
protected:
    static std::vector<DrawList> Draw() {
        std::vector<DrawList> lists;
        DrawCanvases(lists);
        return lists;
    }

    static float AreaOf(const DrawList& list) {
        float area = 0;
        for (std::size_t first = 0; first < list.Indices().size(); first += 3) {
            const auto corner = [&](int index) { return list.Vertices()[list.Indices()[first + index]].position; };
            // Half the determinant of two edges is a triangle's area, and the absolute value makes
            // its winding irrelevant. Overlapping triangles would count twice.
            area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
        }
        return area;
    }

    static Rect BoundsOf(const DrawList& list) {
        // Starts inside out so that the first vertex sets both corners. A list without vertices
        // hands this inverted rectangle back.
        Rect bounds{Vec2(1e9F), Vec2(-1e9F)};
        for (const DrawVertex& vertex : list.Vertices()) {
            // Whole pixels let the callers compare with EXPECT_EQ.
            const Vec2 point = glm::round(vertex.position);
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        return bounds;
    }
};

TEST_F(CanvasDrawingTest, ALiftedCanvasIsDrawnLastWithTheFadeButNotTheMaskAboveIt) {
    Show(R"(
- name: Window
  rect: {size: 200}
  Mask: {}
  CanvasGroup: {alpha: 0.5}
  children:
  - {name: Lifted, Image: {alpha: 0.5}, Canvas: {sortingOrder: 1}}
  - {name: Clipped, Image: {}}
- {name: After, Image: {}}
- {name: Clear, Image: {alpha: 0}})");
    const std::vector<DrawList> lists = Draw();
    ASSERT_EQ(lists.size(), 2U);
    ASSERT_EQ(lists[0].Batches().size(), 2U);
    // Two quads of four corners, Clipped and After: an image with alpha 0 adds no vertices.
    EXPECT_EQ(lists[0].Vertices().size(), 8U);
    // Window spans 440 to 640 across and 860 to 1060 up on the 1080 by 1920 canvas, half of that
    // in pixels.
    EXPECT_EQ(lists[0].Batches()[0].clip, (Rect{{220, 430}, {320, 530}}));
    EXPECT_EQ(lists[0].Batches()[1].clip, std::nullopt);
    EXPECT_EQ(lists[1].Batches()[0].clip, std::nullopt);
    // 0.5 from the group times 0.5 from the image, although the canvas has left the group's list.
    EXPECT_EQ(lists[1].Vertices()[0].color.a, 0.25F);
}

TEST_F(CanvasDrawingTest, AFilledImageCoversItsShare) {
    struct Case {
        std::string fill;
        float area;
        Rect bounds;
    };
    // A radial fill starts at the top and runs clockwise, so a quarter covers the upper right. At
    // 0.875 it touches all four edges, and the area alone shows the gap.
    const std::vector<Case> cases{
        {"fillAmount: 0.25", 2500, {{0, 0}, {25, 100}}},
        {"fillAmount: 0.25, fillReversed: true", 2500, {{75, 0}, {100, 100}}},
        {"fillAmount: 0.5, fill: vertical", 5000, {{0, 0}, {100, 50}}},
        {"fillAmount: 0.25, fill: radial", 2500, {{50, 50}, {100, 100}}},
        {"fillAmount: 0.25, fill: radial, fillReversed: true", 2500, {{0, 50}, {50, 100}}},
        {"fillAmount: 0.875, fill: radial", 8750, {{0, 0}, {100, 100}}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.fill);
        Show("- {name: A, rect: {anchor: bottom-left, size: 200}, Image: {" + expected.fill + "}}");
        const DrawList list = Draw().back();
        EXPECT_NEAR(AreaOf(list), expected.area, 1);
        EXPECT_EQ(BoundsOf(list), expected.bounds);
    }
}

TEST_F(CanvasDrawingTest, SpritesKeepTheirShapeSliceAndMask) {
    Show(R"(
- name: A
  rect: {anchor: bottom-left, size: 200}
  Image: {keepAspect: true}
  Mask: {showImage: false}
  children: [{name: B, Image: {keepAspect: true, fillAmount: 0.5}}])");
    const auto texture = std::make_shared<Texture>(80, 40);
    const auto sliced = std::make_shared<Sprite>(Sprite{"sliced", texture, {8, 8, 8, 8}});
    Get<Image>("A").SetSprite(sliced);
    Get<Image>("B").SetSprite(sliced);
    DrawList list = Draw().at(0);
    ASSERT_EQ(list.Batches().size(), 1U);
    EXPECT_EQ(list.Batches()[0].mask.value().sprite, sliced.get());
    // The 2:1 sprite fits A's 100 pixel square as 100 by 50, from y 25 to 75. For a sprite with
    // borders the half fill shows in the clip, 50 wide instead of 100.
    EXPECT_EQ(list.Batches()[0].clip, (Rect{{0, 25}, {50, 75}}));

    Get<Image>("B").SetSprite(std::make_shared<Sprite>(Sprite{"plain", texture}));
    Get<Image>("B").SetNativeSize();
    list = Draw().at(0);
    // Native size is 80 by 40 units, so 40 by 20 pixels around (50, 50), and half of its width
    // ends at x 50. Here the vertices and their texture coordinates are cut.
    EXPECT_EQ(BoundsOf(list), (Rect{{30, 40}, {50, 60}}));
    EXPECT_EQ(std::ranges::max(list.Vertices(), {}, [](const DrawVertex& vertex) { return vertex.uv.x; }).uv.x, 0.5F);
}

TEST_F(CanvasDrawingTest, AWorldCanvasIsDrawnInItsOwnUnitsWhereItsObjectIs) {
    Load(R"(
position: [10, 0, 5]
children:
- position: [0, 1, 0]
  rotation: [90, 0, 0]
  rect: {size: 4}
  Canvas: {world: true}
  children: [{rect: {anchor: top, size: 2}, Image: {}}])");
    const DrawList list = Draw().at(0);
    EXPECT_EQ(BoundsOf(list), (Rect{{-1, 0}, {1, 2}}));
    // The quarter turn about x lays the canvas's up axis along z: 2 units up end at z 5 + 2 = 7.
    EXPECT_LT(glm::distance(Vec3(list.world->toWorld * Vec4(0, 2, 0, 1)), Vec3(10, 1, 7)), 1e-4F);
}

} // namespace
} // namespace quendrix::engine
