/*
 * Checks who gets the ball, when a goal counts and how tackles are resolved, often by raising the
 * collision events by hand instead of waiting for physics to bring bodies together. Touch places
 * the ball relative to a character and raises the ball's event; Rig fixes a tackle priority and
 * wraps the knock-down handler, so that falls are listed in _tackled. Collisions between
 * characters are judged in the next frame, so the tackle test raises them first, then runs a frame
 * and reads falls, tacklers and owner.
 */
#include "engine/render/renderer.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/pitch/pitch_test.h"

namespace quendrix::match {
namespace {

using characters::CharacterStates;
using engine::Vec3;

class BallTest : public PitchTest {
protected:
    /// Reports a touch of the ball, which lies that far ahead of the character.
    static void Touch(Character& character, float ahead = 1) {
        // The offset is in the character's own space, so a negative value puts the ball behind its
        // back whichever way it faces.
        Ball().GetObject().SetPosition(character.GetObject().TransformPoint({0, 0.3F, ahead}));
        BallBehaviour::BallCollidedWithPlayer().Raise(character.CharacterCollider(), Ball());
    }

    /// Fixes a character's priority, and records the knock-downs that it suffers.
    void Rig(Character& character, float priority) {
        characters::CharacterActions actions = character.Actions();
        actions.TacklePriority = [priority] { return priority; };
        // The new handler keeps a copy of the old one and passes the call on, so the usual
        // reaction still runs and its result is returned. It refers to the fixture and the
        // character, which must outlive it.
        actions.HandleTackle = [this, &character, handle = actions.HandleTackle](bool sliding) {
            _tackled.push_back(&character);
            return handle(sliding);
        };
        character.SetActions(actions);
    }

    std::vector<Character*> _tackled;
};

TEST_F(BallTest, AGoalNeedsTheWholeBallInsideAndGoesOnceToWhoeverTouchedItLast) {
    KickOffAlone();
    std::vector<Character*> scorers;
    BallBehaviour::Goal().Subscribe(
        this, [&](engine::Collider& /*goal*/, Character* scorer, GoalReason /*reason*/) { scorers.push_back(scorer); });
    Throw(Human().GetObject().TransformPoint({0, 0.3F, 0.7F}), {});
    RunFor(0.1);
    ASSERT_TRUE(Human().HasBall());
    // Nobody owns the ball from here on, so the scorer can come only from the earlier touch.
    Match().ReleaseBallFromAll();

    const float line = Field().AwayGoalCollider().Bounds().min.z;
    // With its centre 0.3 past the near face of the goal's box the ball must not count, and at 0.4
    // it must, which brackets its radius. It then lies there for half a second and still scores
    // once.
    Throw({0, 0.35F, line + 0.3F}, {});
    RunFor(0.5);
    EXPECT_THAT(scorers, testing::IsEmpty());
    Throw({0, 0.35F, line + 0.4F}, {});
    RunFor(0.5);
    EXPECT_THAT(scorers, testing::ElementsAre(&Human()));
    EXPECT_FALSE(Ball().Renderer().IsEnabled());
    EXPECT_NE(engine::Scene::FindObject("GoalBurst"), nullptr);
    RunFor(3);
    EXPECT_EQ(engine::Scene::FindObject("GoalBurst"), nullptr);
}

TEST_F(BallTest, ADribbledBallStaysAtTheFeetThroughTurnsAndIsCarriedIntoTheGoal) {
    KickOffAlone();
    Touch(Human());
    Hand().PressAt({270, 300});
    Hand().MoveBy({0, 100}, 2);
    // The moves add up: from the press point the finger goes from (0, 100) to (100, 0), (-100, 0),
    // (0, -100) and back to (0, 100), so the last leg heads for the goal again.
    for (const engine::Vec2& turn : {engine::Vec2(100, -100), {-200, 0}, {100, -100}, {0, 200}}) {
        Hand().MoveBy(turn, 4);
        RunFor(0.4);
        for (int frame = 0; frame < 10; ++frame) {
            RunFrames();
            const Vec3 ball = Human().GetObject().InverseTransformPoint(Ball().GetObject().Position());
            ASSERT_LT(glm::distance(ball, Vec3(0.5F, 0.3F, 1.1F)), 0.25F);
        }
    }
    WaitFor("a goal", [] { return Ball().IsGoal(); });
    EXPECT_EQ(Ball().GoalReason(), GoalReason::Dribbling);
}

TEST_F(BallTest, AnOwnedBallGoesToWhoeverFacesItExceptToTheHumansTeamMate) {
    Launch();
    KickOff();
    Touch(Home(1), -1);
    EXPECT_EQ(Ball().BallOwner(), &Home(1)) << "a loose ball is caught from behind";
    Touch(Human());
    EXPECT_EQ(Ball().BallOwner(), &Human());
    // The exception runs one way: Human() has just taken the ball from Home(1), but Home(1) can't
    // take it back even when facing it.
    Touch(Home(1));
    EXPECT_EQ(Ball().BallOwner(), &Human());

    Away(0).SetSnappingAngle(60);
    Touch(Away(0), -1);
    EXPECT_EQ(Ball().BallOwner(), &Human());
    Touch(Away(0));
    EXPECT_EQ(Ball().BallOwner(), &Away(0));
    EXPECT_EQ(Match().BallOwners().size(), 1U);
}

TEST_F(BallTest, ASlideKicksTheBallLooseAndHarderHeadOn) {
    KickOffAlone();
    for (const auto& [ballSpeed, factor] : {std::pair(1.0F, 1.0F), {0.0F, 2.0F}, {-1.0F, 3.0F}}) {
        Human().SetState(CharacterStates::Sliding);
        Human().Rigidbody().SetVelocity({0, 0, 10});
        Ball().Rigidbody().SetVelocity({0, 0, ballSpeed});
        Touch(Human(), 5);
        RunFrames(1, 0.02);
        // The factor grows as the ball comes towards the slide: at a slide speed of 10 it gains 8
        // divided by its mass when rolling away, 16 when at rest and 24 when coming head on.
        const float gain = 10 * factor * 0.8F / Ball().Rigidbody().Mass();
        EXPECT_NEAR(Ball().Rigidbody().Velocity().z, ballSpeed + gain, 0.4F);
    }
    EXPECT_EQ(Ball().LastShoot(), &Human());
    EXPECT_EQ(Ball().GoalReason(), GoalReason::Slide);
}

TEST_F(BallTest, EachPairIsResolvedOnceAndEachCharacterFallsOnceAFrame) {
    Launch();
    KickOff();
    Touch(Away(0));
    for (const auto& [character, priority] : {std::pair(&Home(1), 9.0F),
                                              {&Home(2), 9.0F},
                                              {&Home(3), 1.0F},
                                              {&Away(0), 1.0F},
                                              {&Away(1), 1.0F},
                                              {&Away(2), 1.0F}}) {
        Rig(*character, priority);
    }
    std::vector<Character*> tacklers;
    CollisionResolveBehaviour::SuccessfulTackle().Subscribe(
        this, [&](Character& tackler, bool /*sliding*/) { tacklers.push_back(&tackler); });

    const auto meet = [](Character& first, Character& second) {
        // Raised in both orders, as if each body reported the contact; the pair must still count
        // once.
        Character::CharacterCollided().Raise(first, second);
        Character::CharacterCollided().Raise(second, first);
    };
    // 9 beats 1, so Away(0) falls to Home(2). Home(1) finds Away(0) already dealt with but fells
    // Away(1), and at 1 against 1 nobody falls. That leaves two falls, and the ball goes from
    // Away(0) to Home(2).
    meet(Away(0), Home(2));
    meet(Home(1), Away(0));
    meet(Home(1), Away(1));
    meet(Home(3), Away(2));
    EXPECT_THAT(_tackled, testing::IsEmpty());
    RunFrames();
    EXPECT_THAT(_tackled, testing::ElementsAre(&Away(0), &Away(1)));
    EXPECT_THAT(tacklers, testing::ElementsAre(&Home(2), &Home(1)));
    EXPECT_EQ(Ball().BallOwner(), &Home(2));

    meet(Home(1), Away(0));
    RunFrames();
    EXPECT_EQ(_tackled.size(), 2U) << "one who is down is left alone";
}

} // namespace
} // namespace quendrix::match
