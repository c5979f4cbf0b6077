/*
 * Tests the pitch as a whole: where the sides stand, how the arena holds the ball, how overtime
 * shrinks the field, and how nets, scale and stadiums take part. Settings are written before the
 * launch that should use them; then bodies are placed directly and frames are run, in places with
 * a chosen length, as a long step is what could carry a body through a wall. The walls move with
 * Field().Scale(), so the shrinking tests work out their limits from the current scale.
 */
#include "characters/body/animation_behaviour.h"
#include "characters/body/ragdoll_helper.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/physics/cloth.h"
#include "engine/render/renderer.h"
#include "match/cameras/camera_controller.h"
#include "match/cameras/in_game_camera_behaviour.h"
#include "match/field/goal_back_collider_behaviour.h"
#include "match/pitch/pitch_test.h"
#include "progression/customization/customization_item_data.h"
#include "screens/settings/settings_behaviour.h"

namespace quendrix::match {
namespace {

using engine::Vec3;
using FieldTest = PitchTest;

TEST_F(FieldTest, TheSidesStandMirroredAndKeepTheirPointsOverKickOffs) {
    Launch();
    KickOff();
    std::vector<engine::Object*> points;
    for (const auto& character : Field().Players()) {
        // Kept as pointers, so the later comparison asks for the very same start object and not
        // just for an equal position.
        points.push_back(character->InitialPosition());
    }
    for (int placement = 0; placement < 4; ++placement) {
        RunFrames(2);
        Field().PlaceAndActivatePlayers();
        for (std::size_t index = 0; index < points.size(); ++index) {
            ASSERT_EQ(Field().Players()[index]->InitialPosition(), points[index]);
        }
    }
    for (int index = 0; index < 5; ++index) {
        const engine::Object& home = Home(index).GetObject();
        EXPECT_LT(home.Position().z, 0);
        EXPECT_GT(home.Forward().z, 0.99F);
        EXPECT_LT(Away(index).GetObject().Forward().z, -0.99F);
        EXPECT_TRUE(std::ranges::any_of(Match().AwayPlayers(), [&](const auto& away) {
            // Negating a position turns it half round the centre: (3, 0, -10) is matched by (-3,
            // 0, 10). The partner may have any index in the away team, hence the search.
            return glm::distance(away->GetObject().Position(), -home.Position()) < 0.01F;
        }));
        EXPECT_EQ(Away(index).Role() == characters::RoleType::OffensivePlayer, index < 2);
    }
    const auto* boards = Field().GetObject().Find("AwayBoards")->GetComponent<engine::Renderer>();
    EXPECT_EQ(boards->SharedMaterial()->color, Away(0).Team().UniformData->MainColor);

    // Halfway from the centre to the far end is three quarters of the way from the home goal line,
    // so home reads 75 and away the remaining 25.
    Throw({0, 1, Field().GetFieldBounds().max.z / 2}, {});
    EXPECT_NEAR(Field().GetBallFieldPositionPercentage(Side::Home), 75, 0.01F);
    EXPECT_NEAR(Field().GetBallFieldPositionPercentage(Side::Away), 25, 0.01F);
}

TEST_F(FieldTest, NoShotLeavesTheArenaOrLodgesAboveTheGround) {
    // The shots take 60 * 80 steps of 0.1 s, which is 480 s, so the match must last longer than
    // that.
    Setting("matchTime", 1000);
    KickOffAlone();
    Bench(Human());
    // With the goal colliders off, a ball that flies in doesn't end the round, and the remaining
    // shots can go on. Their boxes are still used below as places where the ball may be.
    Field().HomeGoalCollider().SetEnabled(false);
    Field().AwayGoalCollider().SetEnabled(false);
    const auto arena = engine::Bounds::Around({0, 11, 0}, {48.4F, 22.1F, 83.8F});
    const std::array goals{Field().HomeGoalCollider().Bounds(), Field().AwayGoalCollider().Bounds()};

    engine::RandomSource chance;
    for (int shot = 0; shot < 60; ++shot) {
        // Every other one is aimed at the frame of a goal.
        const Vec3 from(chance.Range(-20.0F, 20.0F), 0.4F, chance.Range(-35.0F, 35.0F));
        const Vec3 anywhere(chance.Range(-40.0F, 40.0F), chance.Range(0.0F, 40.0F), chance.Range(-60.0F, 60.0F));
        // The sign of from.z picks the goal at the end the shot starts from: from z = -12 the
        // target is at z = -42.
        const Vec3 frame(chance.Range(-7.0F, 7.0F), chance.Range(3.0F, 8.0F), std::copysign(42.0F, from.z));
        Throw(from, engine::Normalized((shot % 2 == 0 ? anywhere : frame) - from) * chance.Range(30.0F, 90.0F));
        for (int step = 0; step < 80; ++step) {
            RunFrames(1, 0.1);
            const Vec3 ball = Ball().GetObject().Position();
            ASSERT_TRUE(arena.Contains(ball) || goals[0].Contains(ball) || goals[1].Contains(ball)) << "shot " << shot;
        }
        // After eight seconds the ball must be down; a greater height means that it got stuck on
        // something, such as a goal's frame.
        ASSERT_LT(Ball().GetObject().Position().y, 0.5F) << "shot " << shot;
    }
}

TEST_F(FieldTest, OvertimeShrinksTheFieldWhileNothingTouchesAWallAndAGoalFreezesIt) {
    Setting("matchTime", 2);
    Setting("extraTime", 20);
    KickOffAlone();
    const float full = Field().Scale().x;
    RunFor(7);
    // After 2 s of match time, 5 of the 20 s of overtime have passed. A quarter of the way to half
    // size is 1 - 0.25 * 0.5 = 0.875.
    EXPECT_NEAR(Field().Scale().x, full * 0.875F, 0.01F);

    Hand().PressAt({270, 300});
    // Steers the character into the side wall and keeps it there. The field must then hold its
    // scale exactly, and shrink again once the finger has crossed to the other side and the
    // character runs off.
    Hand().MoveBy({120, 0}, 3);
    RunFor(4);
    const float held = Field().Scale().x;
    RunFor(1);
    EXPECT_EQ(Field().Scale().x, held);
    Hand().MoveBy({-240, 0}, 3);
    RunFor(2);
    EXPECT_LT(Field().Scale().x, held);

    Hand().Release();
    Score(Side::Away);
    const float atTheGoal = Field().Scale().x;
    RunFor(2);
    EXPECT_EQ(Field().Scale().x, atTheGoal);
    EXPECT_GT(Field().GetObject().Find("Scenery")->GetComponent<engine::Renderer>()->Cheer(), 0.9F);
    WaitForPanel("GameOverPanel");
    EXPECT_EQ(Field().Ball(), nullptr);
    Tap("NextMatch");
    WaitForKickOff();
    EXPECT_EQ(Field().Scale().x, full);
    // Still six after a second kick-off, so the colliders don't pile up from match to match.
    EXPECT_EQ(Field().GetObject().Find("GlobalBounds")->GetComponents<engine::Collider>().size(), 6U);
}

/// Beside the home goal, a little way in from the wall on the goal line, as overtime shrinks the field in a second: a
/// footballer that stands, one that was knocked down there at the kick-off and is getting up by then with its ragdoll
/// switched off, or the ball at rest.
enum class Body { Standing, GettingUp, Ball };

// One case of the suite: the name labels it in the test's name and in failure output, and
// frameTime is the length in seconds of each step while the field shrinks.
struct AtTheWall {
    const char* name;
    double frameTime;
    Body body;

    friend void PrintTo(const AtTheWall& wall, std::ostream* out) { *out << wall.name; }
};

class ShrinkingWall : public PitchTest, public ::testing::WithParamInterface<AtTheWall> {};

TEST_P(ShrinkingWall, NeitherPushesABodyOutNorPassesOverIt) {
    const AtTheWall& at = GetParam();
    // A knocked-down footballer needs the longer match time to fall and start getting up before
    // overtime begins.
    Setting("matchTime", at.body == Body::GettingUp ? 4 : 1);
    Setting("extraTime", 1);
    KickOffAlone();
    Match().LockBall(true);
    // The walls on the goal lines are built at z = -38 in the field's own space.
    const auto goalLine = [] { return -38 * Field().Scale().z; };
    const auto hips = [] {
        return Human().Animation()->RagdollHelper().GetBoneTransform(engine::HumanBone::Hips)->Position();
    };
    const auto place = [&] {
        // Two units in from the wall as it stands at the moment of the call, since goalLine reads
        // the current scale: -38 at full size, -19 at half.
        const Vec3 spot(10, 0, goalLine() + 2);
        if (at.body == Body::Ball) {
            // Raised by half the ball's height, so that it rests on the ground instead of sinking
            // into it.
            Throw(spot + Vec3(0, Ball().BallCollider().Bounds().Extents().y, 0), Vec3(0));
            Match().LockBall(false);
        } else {
            Human().GetObject().SetPosition(spot);
            Human().GetObject().SetRotation(engine::LookRotation(-engine::kForward));
        }
    };
    bool overtime = false;
    MatchController::OverTime().Subscribe(this, [&] { overtime = true; });
    if (at.body == Body::GettingUp) {
        place();
        RunFrames();
        Human().ApplyTackleForce({0, 0, -1}, false);
        Human().HandleTackle(false);
    }
    WaitFor("overtime", [&] { return overtime; });
    // The one getting up was placed before its fall, and moving it again now would disturb that.
    if (at.body != Body::GettingUp) {
        place();
    }

    // The hips are followed as well as the character's own position, because a fallen body can lie
    // away from the object it belongs to. Both have to stay inside the walls.
    const auto nearest = [&] { return at.body == Body::Ball ? Ball().GetObject().Position() : hips(); };
    while (Match().State() == GameState::Playing) {
        RunFrames(1, at.frameTime);
        for (const Vec3& body : {nearest(), Human().GetObject().Position()}) {
            ASSERT_GT(body.z, goalLine()) << "at a scale of " << Field().Scale().x;
            ASSERT_LT(body.x, 22 * Field().Scale().x);
        }
    }
    // Without this a case could pass with the wall never near the body, which starts two units
    // away from it.
    EXPECT_LT(nearest().z - goalLine(), 0.8F) << "The wall came up to it";
}

// Each body is tried with long and short frames. If the field halves in its one second of
// overtime, the goal line can move 19 units: 1.9 in a step of 0.1 s, but about 0.32 in one of a
// sixtieth.
INSTANTIATE_TEST_SUITE_P(Overtime, ShrinkingWall,
                         ::testing::Values(AtTheWall{"StandingAtTenFramesASecond", 0.1, Body::Standing},
                                           AtTheWall{"StandingAtSixtyFramesASecond", 1.0 / 60, Body::Standing},
                                           AtTheWall{"GettingUpAtTenFramesASecond", 0.1, Body::GettingUp},
                                           AtTheWall{"GettingUpAtSixtyFramesASecond", 1.0 / 60, Body::GettingUp},
                                           AtTheWall{"BallAtTenFramesASecond", 0.1, Body::Ball},
                                           AtTheWall{"BallAtSixtyFramesASecond", 1.0 / 60, Body::Ball}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldTest, AShotBulgesTheClothNetAndCountsForTheRightSide) {
    Setting("cnEnabled", true);
    KickOffAlone();
    int hits = 0;
    GoalBackColliderBehaviour::BallHit().Subscribe(this, [&] { ++hits; });
    const auto* net = Field().GetHomeGoalTransform().GetComponentInChildren<engine::Cloth>();
    ASSERT_NE(net, nullptr);
    EXPECT_FALSE(Field().GetObject().Find("HomeGoal")->IsActiveSelf());

    Throw({1, 2, -34}, {0, 3, -40});
    float deepest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        // Keeps the furthest point of any vertex over the whole run, because the net can swing
        // back before the last frame.
        deepest = std::max(deepest, std::ranges::max(net->Vertices(), {}, [](const Vec3& at) { return at.z; }).z);
    }
    EXPECT_GT(deepest, 2.8F);
    EXPECT_EQ(hits, 1);
    // The ball went into the home goal, so the point belongs to the away team.
    EXPECT_EQ(Match().MatchStatistics().AwayTeamScore, 1);
    EXPECT_EQ(Match().MatchStatistics().HomeTeamScore, 0);
    // With the cloth net the ball stays visible inside the goal, whereas BallTest expects it
    // hidden after a goal scored without this setting.
    EXPECT_TRUE(Ball().Renderer().IsEnabled());
    EXPECT_TRUE(Field().HomeGoalCollider().Bounds().Contains(Ball().GetObject().Position()));
}

TEST_F(FieldTest, TheRemoteFieldScaleSizesThePitchAndTheFootballersAndBallKeepTheirOwn) {
    Setting("fieldScale", 1.3);
    Launch();
    KickOff();
    EXPECT_EQ(Field().Scale(), Vec3(1.3F));
    for (const auto& character : Field().Players()) {
        // The footballers keep a scale of 1.2 and the ball 1.4, neither multiplied by the field's
        // 1.3.
        EXPECT_EQ(character->GetObject().LocalScale(), Vec3(1.2F));
    }
    EXPECT_EQ(Ball().GetObject().LocalScale(), Vec3(1.4F));
    EXPECT_EQ(screens::SettingsBehaviour::Instance()->FieldScale(), 1.3F);

    // Nothing in the game changes the match camera's lens; asked to, it keeps the sideways and back offsets.
    engine::VirtualCamera& lens = CameraController::Instance()->NormalIngameCamera().InGameVCam();
    lens.SetFieldOfView(40);
    lens.SetFollowOffset({1, 2, -12});
    screens::SettingsBehaviour::Instance()->UpdateCameraSettings();
    EXPECT_EQ(lens.FieldOfView(), 69);
    EXPECT_EQ(lens.FollowOffset(), Vec3(1, 18, -12));
}

TEST_F(FieldTest, EveryStadiumHostsAMatch) {
    for (const int id : {9, 10}) {
        Launch([id](PlayerData& record) { record.SetCurrentField(id); });
        KickOff();
        EXPECT_EQ(Field().Id(), id);
        // The match is finished and the game quit, so the next pass launches anew with the other
        // stadium in its record.
        Win();
        Quit();
    }
}

} // namespace
} // namespace quendrix::match
