/*
 * Checks which virtual camera is foremost in each scene of a round, and whether the things that
 * matter are in the picture. The tests switch cameras through the controller or by playing on,
 * then compare the name of the foremost camera's object or project positions onto the screen.
 */
#include "match/cameras/camera_controller.h"

#include "characters/body/player_body_behaviour.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/view.h"
#include "match/pitch/pitch_test.h"
#include "player/records/item_data.h"

namespace quendrix::match {
namespace {

class CameraControllerTest : public PitchTest {
protected:
    static CameraController& Cameras() { return *CameraController::Instance(); }
    static std::string Shown() { return engine::VirtualCamera::Foremost()->GetObject().Name(); }

    static bool IsInSight(const engine::Component& thing) {
        // The depth comes back as z. A point behind the camera can still project into the screen's
        // rectangle, so z has to be positive too.
        const engine::Vec3 seen = Cameras().GameCamera().WorldToScreenPoint(thing.GetObject().Position());
        return seen.z > 0 && engine::Rect{{}, engine::Screen::Size()}.Contains(seen);
    }
};

TEST_F(CameraControllerTest, ShowsEachSceneOfARound) {
    using enum player::CustomizationTypes;
    Launch();
    EXPECT_TRUE(IsInSight(*SceneController::Instance()->CustomizablePlayer()));
    Cameras().ChangeToShopCam(&SceneController::Instance()->CustomizablePlayer()->GetObject());
    EXPECT_EQ(Shown(), "Shop");
    for (const auto& [kind, name] : {std::pair(Hat, "Hat"),
                                     {Jersey, "Uniform"},
                                     {Ball, "Ball"},
                                     {Stadium, "Field"},
                                     {player::CustomizationTypes{9}, "Menu"},
                                     {Pack, "Environment"}}) {
        Cameras().ChangeToToggleCam(kind);
        EXPECT_EQ(Shown(), name);
    }
    Cameras().ChangeToMenuCam();
    EXPECT_EQ(Shown(), "Menu");

    KickOff();
    EXPECT_EQ(Shown(), "InGame");
    // The enumerators brought in above include a Ball, which hides the fixture's accessor, hence
    // the qualified call.
    EXPECT_TRUE(IsInSight(Human()) && IsInSight(PitchTest::Ball()));
    // This far down the pitch there is little room behind the character, yet the goal camera must
    // show it without leaving the field.
    Human().GetObject().SetPosition({0, 0, -40});
    Score(Side::Home);
    RunFor(1.5);
    EXPECT_EQ(Shown(), "Goal");
    EXPECT_TRUE(IsInSight(Human()));
    // The height is replaced before the test, so it is the camera's place over the ground that
    // counts.
    EXPECT_TRUE(Field().GetFieldBounds().Contains(engine::WithY(Cameras().GameCamera().GetObject().Position(), -1)))
        << "the goal camera stands in the crowd";
    WaitForPanel("GameOverPanel");
    EXPECT_EQ(Shown(), "Menu");
}

TEST_F(CameraControllerTest, TheFramingCameraKeepsBothTheCharacterAndTheBallInSight) {
    Setting("framingCameraEnabled", true);
    KickOffAlone();
    Throw({20, 1, 35}, {});
    RunFor(3);
    EXPECT_TRUE(IsInSight(Human()) && IsInSight(Ball()));
}

TEST_F(CameraControllerTest, SwitchingCharactersTakesTheCamerasInTurn) {
    Setting("characterSwitchEnabled", true);
    Launch();
    KickOff();
    // Two cameras take turns: the first switch brings another to the front and the second returns
    // to this one, so its name is kept.
    const std::string first = Shown();
    Match().SwitchPlayer(Home(3));
    EXPECT_NE(Shown(), first);
    EXPECT_EQ(engine::VirtualCamera::Foremost()->Follow(), &Home(3).GetObject());
    Match().SwitchPlayer(Home(2));
    EXPECT_EQ(Shown(), first);
}

} // namespace
} // namespace quendrix::match
