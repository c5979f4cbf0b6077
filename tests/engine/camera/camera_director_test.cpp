/*
 * Checks how the director moves the real camera between virtual cameras. The scene holds one eye
 * with the director and several virtual cameras; a test enables or disables some of them, moves
 * their targets, runs frames and then reads the eye's position, rotation and field of view. The
 * highest enabled priority wins, so most tests switch off Menu first to reach the camera they are
 * about. Expected values come from the numbers in the scene text.
 */
#include "engine/camera/camera_director.h"

#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

constexpr const char* kScene = R"(
children:
  - {name: Eye, Camera: , CameraDirector: }
  - {name: Player}
  - {name: Ball}
  - name: Group
    TargetGroup: {members: [{target: $Player, weight: 0.6, radius: 1}, {target: $Ball, weight: 0.4, radius: 1}]}
  - {name: Menu, rotation: [50, -80, 0], VirtualCamera: {priority: 5, fieldOfView: 40, blendSeconds: 1}}
  - name: Shop
    position: [8, 0, 0]
    rotation: [20, 60, 0]
    VirtualCamera: {enabled: false, priority: 9, fieldOfView: 80, blendSeconds: 1}
  - name: Match
    VirtualCamera:
      {priority: 1, blendSeconds: 0, follow: $Player, lookAt: $Player, followOffset: [0, 18, -14],
       followDamping: [0.5, 0, 0]}
  - name: Framing
    rotation: [50, 0, 0]
    VirtualCamera: {blendSeconds: 0, follow: $Group, framing: {minDistance: 40, maxDistance: 110}}
)";

class CameraDirectorTest : public support::EngineTest {
protected:
    Object& Named(const char* name) { return *scene.Find(name); }
    void Enable(const char* name, bool enabled) { Named(name).GetComponent<VirtualCamera>()->SetEnabled(enabled); }
    bool IsOnScreen(const Vec3& point) const {
        return Rect{{}, Screen::Size()}.Contains(camera.WorldToScreenPoint(point));
    }

    // Must stay the first member: the ones below are initialised in order, and Named() searches
    // this scene.
    Object& scene = Load(kScene);
    Object& eye = Named("Eye");
    Object& player = Named("Player");
    Camera& camera = *eye.GetComponent<Camera>();
};

TEST_F(CameraDirectorTest, CutsToTheFirstCameraThenBlendsByPriorityWithALevelHorizonEvenWhileFrozen) {
    // Blends have to run on real time, since game time is stopped for the whole test.
    Time::SetTimeScale(0);
    RunFrames();
    EXPECT_EQ(camera.FieldOfView(), 40);
    Enable("Shop", true);
    // Half a second of a one-second blend, so the eye should be midway: x between 0 and 8, field
    // of view between 40 and 80.
    RunFrames(10, 0.05);
    EXPECT_NEAR(eye.Position().x, 4, 1e-3);
    EXPECT_NEAR(camera.FieldOfView(), 60, 1e-3);
    // The midpoint is taken angle by angle, (50 + 20) / 2 and (-80 + 60) / 2, with no roll. The
    // shortest turn between the two rotations would tilt the horizon.
    EXPECT_LT(Angle(eye.Rotation(), Euler({35, -10, 0})), 0.1F);

    Enable("Shop", false);
    RunFrames();
    EXPECT_NEAR(eye.Position().x, 4, 0.01) << "an interrupted blend goes on from where it was";
    RunFor(1.1);
    EXPECT_EQ(eye.Position().x, 0);
    EXPECT_FALSE(eye.GetComponent<CameraDirector>()->IsBlending());
}

TEST_F(CameraDirectorTest, FollowsTheDrawnPoseWithDampingAndHoldsWhenTheTargetIsDestroyed) {
    Enable("Menu", false);
    player.SetPosition({10, 0, 5});
    player.SetDrawnLag({0, 0, -1}, kNoRotation);
    RunFrames();
    // The drawn position is (10, 0, 4), one behind the real one, and the offset (0, 18, -14) is
    // added to it. The first frame cuts, so damping plays no part yet.
    EXPECT_EQ(eye.Position(), Vec3(10, 18, -10));

    player.SetPosition({20, 0, 5});
    RunFrames(10, 0.05);
    // After 0.5 seconds with a damping of 0.5, the remaining gap of 10 has shrunk by a factor of e
    // to 3.68, and 20 - 3.68 = 16.32.
    EXPECT_NEAR(eye.Position().x, 16.32F, 0.01);
    // The view itself is not damped: the target's drawn position stays in the middle of the screen
    // while the eye is still catching up.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint({20, 0, 4})), Screen::Size() / 2.0F), 0.5F);

    player.Destroy();
    RunFrames();
    const Mat4 held = eye.WorldMatrix();
    RunFor(1);
    EXPECT_EQ(eye.WorldMatrix(), held);
}

TEST_F(CameraDirectorTest, ACameraThatComesBackStartsAtItsTarget) {
    Enable("Menu", false);
    RunFrames();
    Enable("Menu", true);
    RunFor(1.1);
    player.SetPosition({30, 0, 0});
    Enable("Menu", false);
    RunFrames();
    // Match last stood at x = 0. Coming back, it must start at the target instead of easing there
    // from its old place.
    EXPECT_EQ(eye.Position().x, 30);
}

TEST_F(CameraDirectorTest, FramingKeepsTheGroupInViewWithinItsDistances) {
    Enable("Menu", false);
    Enable("Match", false);
    const auto distanceWithBallAt = [&](const Vec3& position) {
        Named("Ball").SetPosition(position);
        RunFrames();
        // The player stands at the origin with weight 0.6, so the group's centre is 0.4 times the
        // ball's position.
        return glm::distance(eye.Position(), position * 0.4F);
    };
    // A ball this close needs less than the minimum distance, and one 200 away more than the
    // maximum, so both limits take hold. The two balls below fall in between.
    EXPECT_NEAR(distanceWithBallAt({1, 0, 0}), 40, 1e-2);
    EXPECT_NEAR(distanceWithBallAt({200, 0, 0}), 110, 1e-2);
    for (const Vec3& ball : {Vec3(-30, 0, -20), Vec3(0, 5, 70)}) {
        EXPECT_LT(distanceWithBallAt(ball), 100);
        EXPECT_TRUE(IsOnScreen(ball));
        EXPECT_TRUE(IsOnScreen(player.Position()));
    }
    Named("Ball").Destroy();
    RunFrames(2);
    // With the ball gone, the player alone sets the centre, which returns to the origin at the
    // minimum distance.
    EXPECT_NEAR(glm::length(eye.Position()), 40, 1e-2);
}

TEST_F(CameraDirectorTest, ASecondCameraFeedsAnImageAndStaysWhereItIs) {
    Object& showroom = Load(R"(
children:
  - {name: Picture, RawImage: {camera: $Lens}}
  - {name: Lens, position: [100, 0, 0], Camera: {textureSize: [64, 64]}})");
    RunFrames();
    const Camera& lens = *showroom.GetComponentInChildren<Camera>();
    ASSERT_NE(lens.TargetTexture(), nullptr);
    EXPECT_EQ(showroom.GetComponentInChildren<RawImage>()->Texture(), lens.TargetTexture());
    // The director steers only the eye it is attached to, so this camera keeps its own place.
    EXPECT_EQ(lens.GetObject().Position().x, 100);
}

} // namespace
} // namespace quendrix::engine
