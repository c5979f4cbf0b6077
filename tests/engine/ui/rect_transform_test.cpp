/*
 * Checks how anchors, pivots, margins and positions turn into boxes on a 1080 by 1920 canvas, and
 * how a rectangle follows its parent. Authored positions count upwards, while a box gives its
 * distance from the top. Apart from the change of screen, results are read without running a frame
 * after the change, so a rectangle has to be up to date as soon as it is asked.
 */
#include "engine/render/screen.h"
#include "ui_test.h"

namespace quendrix::engine {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AuthoredFormsPlaceTheRectangle) {
    // Without its own pivot a rectangle takes the anchor's: top-right at -40 puts the right edge
    // at 1040, and 300 less is 740. Four margins run left, bottom, right, top, so 10 and 30 leave
    // 1040 of the width. Along a stretched side the margin sets the length, and across it the size
    // does.
    const std::vector<std::pair<std::string, Box>> cases{
        {"{}", {0, 0, 1080, 1920}},
        {"{size: [200, 100]}", {440, 910, 200, 100}},
        {"{anchor: top-right, position: [-40, -40], size: [300, 88]}", {740, 40, 300, 88}},
        {"{anchor: bottom, pivot: center, position: [0, 100], size: 80}", {500, 1780, 80, 80}},
        {"{anchor: [0.25, 1], pivot: [0, 1], size: 10}", {270, 0, 10, 10}},
        {"{margin: [10, 20, 30, 40]}", {10, 40, 1040, 1860}},
        {"{anchor: stretch-top, margin: 40, position: [0, -10], size: 100}", {40, 10, 1000, 100}},
        {"{anchor: stretch-right, margin: [0, 60], size: 100}", {980, 60, 100, 1800}},
        {"{anchor: [0.5, 0, 1, 0.5], margin: 10}", {550, 970, 520, 940}},
    };
    for (const auto& [rect, box] : cases) {
        Show("- {name: A, rect: " + rect + "}");
        EXPECT_EQ(BoxOf("A"), box) << rect;
    }
}

TEST_F(RectTransformTest, InactiveRectanglesFollowTheirParentAtOnce) {
    Show(R"(
- name: Panel
  active: false
  rect: {size: [400, 200]}
  children:
  - name: NoRect
    children: [{name: Bar, rect: {margin: 20}}, {name: Knob, rect: {anchor: right, size: 50}}])");
    // NoRect has no rectangle of its own, so Bar measures against Panel: 400 less 20 on either
    // side.
    EXPECT_EQ(Get<RectTransform>("Bar").Width(), 360);

    Get<RectTransform>("Panel").SetWidth(600);
    EXPECT_EQ(BoxOf("Bar"), (Box{260, 880, 560, 160}));
    EXPECT_EQ(BoxOf("Knob"), (Box{790, 935, 50, 50}));
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheAnchoredPosition) {
    Show("- {name: Panel, rect: {size: 400}, children: [{name: A, rect: {anchor: right, size: 50}}]}");
    Named("A").SetLocalPosition({150, 30, 0});
    // Local positions count from the panel's centre, anchored ones from its right edge at 200, so
    // 150 becomes -50.
    EXPECT_EQ(Get<RectTransform>("A").AnchoredPosition(), Vec2(-50, 30));

    Get<RectTransform>("Panel").SetWidth(600);
    // The anchored -50 is what lasts: the edge moves to 300 and the object to 250.
    EXPECT_EQ(Named("A").LocalPosition(), Vec3(250, 30, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredOrTheWorldPosition) {
    Show(R"(
- {name: Small, rect: {size: 200}}
- {name: A, rect: {anchor: top-left, position: [10, -10], size: 50}}
- {name: B, rect: {anchor: top-left, position: [10, -10], size: 50}})");
    Named("Small").SetLocalPosition({100, 0, 0});
    Named("A").SetParent(&Named("Small"), Keep::LocalPose);
    Named("B").SetParent(&Named("Small"), Keep::WorldPose);
    // Small's top left corner is at 540, 860, and A keeps its offset of 10 from it. B stays where
    // it was on the canvas.
    EXPECT_EQ(BoxOf("A"), (Box{550, 870, 50, 50}));
    EXPECT_EQ(BoxOf("B"), (Box{10, 10, 50, 50}));
}

TEST_F(RectTransformTest, TheCanvasGrowsToCoverAScreenOfAnotherShape) {
    Show("- {name: A, rect: {}}");
    canvas->SetActive(false);
    Screen::SetDisplay(270, 600, 96);
    RunFrames();
    // The width stays at 1080, four units to a pixel, so 600 pixels of height give 2400 units. The
    // canvas follows even while it is off.
    EXPECT_EQ(Get<RectTransform>("A").Size(), Vec2(1080, 2400));
}

} // namespace
} // namespace quendrix::engine
