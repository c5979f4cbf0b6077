/*
 * Checks what a collected frame holds: the opaque items, shadows and index ranges of the camera's
 * view, and the lists of the screen's own pictures. The fixture puts a camera at a height of 2 and
 * a ball 10 in front of it; a test changes the scene and collects again, since a collected frame
 * is a snapshot. Later tests cover the screen that hides the scene, and the mapping between world
 * and screen points.
 */
#include "engine/render/frame.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

class FrameTest : public support::EngineTest {
protected:
    // Collects anew at each call, so it shows changes made just before without running a frame.
    static View MainView() { return Frame::Collect().views.at(0); }
    static size_t Triangles() { return MainView().opaque.at(0).mesh->Shape().indices.size() / 3; }

    Camera& camera = *Load("{position: [0, 2, 0], components: {Camera: {}}}").GetComponent<Camera>();
    Object& ball = Load("{position: [0, 2, 10], components: {Renderer: {model: {shape: sphere}}}}");
};

TEST_F(FrameTest, LeavesOutWhatTheCameraCannotSee) {
    EXPECT_EQ(MainView().opaque.size(), 1U);
    ball.SetLayer(Layers::Index("Ball"));
    camera.SetCullingMask(~LayerMask::Of({"Ball"}));
    EXPECT_TRUE(MainView().opaque.empty());

    camera.SetCullingMask(LayerMask::All());
    // Behind the camera, beside its picture, and too far away.
    for (const Vec3& hidden : {Vec3(0, 2, -10), Vec3(9, 2, 10), Vec3(0, 2, 900)}) {
        ball.SetPosition(hidden);
        EXPECT_TRUE(MainView().opaque.empty());
    }
    ball.Destroy();
    RunFrames();
    EXPECT_TRUE(MainView().shadows.empty());
}

TEST_F(FrameTest, ABallAboveThePictureStillCastsItsShadowIntoIt) {
    // Out of the picture itself, but near enough for its shadow to fall into it. Leaving out
    // shadows by the same test as the opaque items would lose it.
    ball.SetPosition({-5, 12, 4});
    EXPECT_TRUE(MainView().opaque.empty());
    EXPECT_EQ(MainView().shadows.size(), 1U);
    Screen::SetQualityLevel(Screen::kLowQuality);
    EXPECT_TRUE(MainView().shadows.empty());
}

TEST_F(FrameTest, TheGroundAndItsPaintCastNoShadow) {
    ball.SetActive(false);
    // The top of the box is at -0.49 + 0.5 = 0.01, and the disc lies just above it at 0.02.
    Load(
        "components: {Renderer: {model: {shapes: [{shape: box, size: [50, 1, 50], position: [0, -0.49, 0]},"
        "{shape: disc, position: [0, 0.02, 10]}]}}}");
    EXPECT_FALSE(MainView().opaque.empty());
    EXPECT_TRUE(MainView().shadows.empty());
}

TEST_F(FrameTest, DetailFollowsTheSizeOnTheScreen) {
    ball.SetPosition({0, 2, 40});
    const size_t far = Triangles();
    // The distance stays the same and the ball grows, so it is the size on the screen, not the
    // distance alone, that picks the detail.
    ball.SetLocalScale(Vec3(16));
    EXPECT_GT(Triangles(), 8 * far);
    EXPECT_LT(far, 150U);
}

TEST_F(FrameTest, APartSendsOnlyThePiecesInSight) {
    ball.SetActive(false);
    // One part of five boxes, in pieces of two, two and one box.
    Object& row = Load(
        "components: {Renderer: {model: {shape: box, position: [-6, 2, 10], "
        "repeat: {count: 5, step: [3, 0, 0]}}}}");
    // Gives the number of ranges and the triangles they cover. A range count of 0 on an item means
    // that the whole mesh is drawn, so the triangles are needed to tell that from nothing sent at
    // all.
    const auto sent = [] {
        const View view = MainView();
        if (view.opaque.empty()) {
            return std::pair(0U, size_t{0});
        }
        const DrawItem& item = view.opaque.at(0);
        size_t triangles = item.rangeCount == 0 ? item.mesh->Shape().indices.size() / 3 : 0;
        for (uint32_t range = item.firstRange; range < item.firstRange + item.rangeCount; ++range) {
            triangles += view.ranges.at(range).count / 3;
        }
        return std::pair(item.rangeCount, triangles);
    };
    ASSERT_EQ(MainView().opaque.size(), 1U);
    const size_t box = MainView().opaque.at(0).mesh->Shape().indices.size() / 5 / 3;
    // The last box is beside the picture, and the first four are drawn in one call.
    EXPECT_EQ(sent(), std::pair(1U, 4 * box));
    row.SetPosition({6, 0, 0});
    // The boxes now stand at x = 0, 3, 6, 9 and 12, and the first piece, at 0 and 3, is the one
    // left in sight.
    EXPECT_EQ(sent(), std::pair(1U, 2 * box));
    // All in sight, it is drawn whole; and out of sight, not at all.
    row.SetPosition({0, 0, 30});
    EXPECT_EQ(sent(), std::pair(0U, 5 * box));
    row.SetPosition({0, 0, -30});
    EXPECT_EQ(sent(), std::pair(0U, size_t{0}));
}

TEST_F(FrameTest, APieceThatCheersIntoThePictureIsSent) {
    ball.SetActive(false);
    // Below the picture, the second piece jumps into it when the crowd cheers.
    const auto sent = [&](const std::string& hop) {
        Object& crowd = Load(
            "components: {Renderer: {cheer: 1, model: {shapes: [{shape: box, position: [0, 2, 10]}, "
            "{shape: box, position: [0, -5.5, 10], hop: " +
            hop + "}]}}}");
        // The view is a copy, so it can still be read after the crowd is gone. The crowd must go
        // before the next call, which reads the first opaque item.
        const View view = MainView();
        crowd.Destroy();
        RunFrames();
        return view.opaque.at(0).rangeCount;
    };
    EXPECT_EQ(sent("0"), 1U);
    // 0 ranges stands for the whole mesh here: at(0) would have thrown if nothing had been sent.
    EXPECT_EQ(sent("3"), 0U);
}

TEST_F(FrameTest, AScreenThatAnOpaquePictureCoversLeavesTheSceneUndrawn) {
    struct Case {
        std::string cover;
        bool hides;
    };
    // A cover counts if it is fully opaque, unrotated and reaches every edge. Moving it by 4
    // leaves a strip open, and the turned one is not counted although 2400 units would cover the
    // screen even at 5 degrees.
    const std::vector<Case> cases{
        {"{rect: {anchor: stretch}, Image: {}}", true},
        {"{rect: {size: [2000, 2000]}, Image: {}}", true},
        {"{rect: {anchor: stretch}, Image: {alpha: 0.99}}", false},
        {"{rect: {anchor: stretch}, Image: {}, CanvasGroup: {alpha: 0.99}}", false},
        {"{rect: {anchor: stretch, position: [4, 0]}, Image: {}}", false},
        {"{rect: {size: [2400, 2400]}, rotation: [0, 0, 5], Image: {}}", false},
        {"{rect: {anchor: stretch}, Mask: {}, children: [{rect: {anchor: stretch}, Image: {}}]}", false},
    };
    for (const Case& test : cases) {
        Object& screen = Load("{name: Screen, components: {Canvas: {}}, children: [" + test.cover + "]}");
        const Frame frame = Frame::Collect();
        EXPECT_EQ(frame.views.empty(), test.hides) << test.cover;
        // The cover itself must still be drawn when the scene is left out.
        EXPECT_FALSE(frame.lists.empty());
        screen.Destroy();
        RunFrames();
        // With the cover gone the scene comes back, so the next case starts from an uncovered
        // screen.
        EXPECT_EQ(Frame::Collect().views.size(), 1U);
    }
}

TEST_F(FrameTest, OnlyAPictureKnownToBeOpaqueHidesWhatIsBehind) {
    const Rect screen{{0, 0}, {540, 960}};
    Texture picture(Picture::Blank(4, 4));
    DrawList list;
    list.AddQuad(&picture, screen, kWhite);
    EXPECT_FALSE(list.Hides(screen));

    picture.SetOpaque(true);
    DrawList opaque;
    opaque.AddQuad(&picture, {{-1, -1}, {541, 961}}, kWhite);
    EXPECT_TRUE(opaque.Hides(screen));
    EXPECT_FALSE(opaque.Hides({{-2, 0}, {540, 960}}));

    // Editing may bring in clear pixels, so what was known about the picture no longer holds.
    picture.Edit();
    EXPECT_FALSE(picture.Opaque());
}

TEST_F(FrameTest, ScreenPointsIgnoreTheResolution) {
    Screen::SetResolution(270, 480);
    EXPECT_EQ(MainView().eye.Pixels(), Vec2(270, 480));

    const Vec3 world(1, 3, 10);
    const Vec3 point = camera.WorldToScreenPoint(world);
    const Vec4 clip = MainView().eye.WorldToClip() * Vec4(world, 1);
    // Clip space runs from -1 to 1 after the division by w, so adding 1 and halving gives a share
    // of the screen, scaled to 540 by 960 points and not to the 270 by 480 pixels set above.
    EXPECT_LT(glm::distance(Vec2(point), (Vec2(clip) / clip.w + 1.0F) / 2.0F * Vec2(540, 960)), 0.01F);
    EXPECT_GT(point.x, 270);
    // The point's third component carries the depth, without which the way back would have no
    // single answer.
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(point), world), 1e-4F);

    Screen::SetDisplay(1080, 1920, 160);
    EXPECT_EQ(Screen::Resolution(), glm::ivec2(540, 960));
}

} // namespace
} // namespace quendrix::engine
