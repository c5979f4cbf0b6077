/*
 * Tests the flocking bots at three depths: the table that turns a situation into a behaviour, the
 * single rules and behaviours that turn a flock member into a velocity, and played scenes that run
 * until an outcome shows. The table test needs no match, while the others switch boids on in the
 * fixture's constructor and call Begin before they touch a character. The helpers look at the away
 * side, where Away and Boid with the same number are used as the same player.
 */
#include <fmt/format.h>

#include "characters/boids/ai_brain.h"
#include "characters/boids/boid_behaviour_config.h"
#include "characters/boids/boid_component.h"
#include "characters/boids/flocking.h"
#include "characters/bots/staged_match.h"
#include "engine/assets/assets.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/screen.h"
#include "match/field/game_field_behaviour.h"

namespace quendrix::characters {
namespace {

using engine::kForward;
using engine::Vec3;
using enum Behaviours;

// Compares by straight distance, so the errors of all three axes together must stay below 0.05.
MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is " << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, expected) < 0.05F;
}

using BoidTableTest = support::EngineTest;

TEST_F(BoidTableTest, EachSituationHasItsEntry) {
    // The ranges make the draws certain. [-1, 100] must give the alternative in all 300 rolls and
    // [50, 51] in none, which fits whole-number rolls that have to lie strictly between the two
    // bounds.
    engine::Assets::AddText("table.yaml", R"(
attackerInBox: TakeShot
attackerOnOpponentSide: {default: RunToBall, alternative: GivePass, alternativeWhen: [-1, 100]}
attackerOnFriendlySide: {default: RunToGoal, alternative: RunToBall, alternativeWhen: [50, 51]}
supporterInBox: RequestPass
supporterOnOpponentSide: RunWithBaller
supporterOnFriendlySide: AttackToSupporter
generalDefender: CloseTheGap
defenderInMarkingRange: RunToBaller
defenderInCriticalRange: SlideToEnemy
neutralBehaviour: AttackToCloseEnemy
celebrationBehaviour: Celebration
)");
    const auto table = engine::Assets::Load<BoidBehaviourConfig>("table");
    // A holder in neither half falls through to the neutral entry. The last case expects RunToBall
    // although the neutral entry says otherwise: a loose ball in critical range is answered apart
    // from the table's neutral line, while marking range alone is not.
    const std::pair<BoidContext, Behaviours> cases[]{
        {{.HasBall = true, .InsideOpponentBox = true, .InsideOpponentSide = true}, TakeShot},
        {{.HasBall = true, .InsideOpponentSide = true}, GivePass},
        {{.HasBall = true, .InsideFriendlySide = true}, RunToGoal},
        {{.HasBall = true}, AttackToCloseEnemy},
        {{.TeamHasBall = true, .InsideOpponentBox = true}, RequestPass},
        {{.TeamHasBall = true, .InsideOpponentSide = true}, RunWithBaller},
        {{.TeamHasBall = true, .InsideFriendlySide = true}, AttackToSupporter},
        {{.OpponentHasBall = true}, CloseTheGap},
        {{.OpponentHasBall = true, .BallInMarkingRange = true}, RunToBaller},
        {{.OpponentHasBall = true, .BallInMarkingRange = true, .BallInCriticalRange = true}, SlideToEnemy},
        {{.BallInMarkingRange = true}, AttackToCloseEnemy},
        {{.BallInCriticalRange = true}, RunToBall},
    };
    for (const auto& [situation, expected] : cases) {
        for (int roll = 0; roll < 300; ++roll) {
            // Comparing names instead of values makes a failure print the behaviour's name.
            ASSERT_EQ(engine::EnumName(table->Choose(situation, false)), engine::EnumName(expected));
        }
        // The second argument overrides every situation in the list, with or without the ball.
        EXPECT_EQ(table->Choose(situation, true), Celebration);
    }
}

class BoidsTest : public StagedMatch {
protected:
    BoidsTest() { Setting("boidsEnabled", true); }

    static AIBrain& Brain() { return Match().GameField()->AwayBoidsBrain(); }
    static IBoid& Boid(int place) { return *Brain().GetBoids().at(place); }
    // Runs the behaviour's calculation directly, without Choose and its rolls, so a test decides
    // which behaviour it measures.
    static RuleSetResult Steer(Behaviours behaviour, int place) {
        return BoidBehaviourConfig::GetCalculationMethod(behaviour)(Brain(), Boid(place));
    }
};

TEST_F(BoidsTest, TheRulesHoldAFlockTogetherApartAndOnThePitch) {
    Begin();
    // Place 1 is the only one within 10 of place 0; places 2 and 3 are 18 away, and place 4 is far
    // off the pitch.
    const Vec3 spots[]{{0, 0, 0}, {2, 0, 0}, {0, 0, 18}, {18, 0, 0}, {-200, 0, -2}};
    for (int place = 0; place < 5; ++place) {
        Put(Away(place), spots[place], kForward);
        Away(place).Rigidbody().SetVelocity({0, 0, place == 0 ? 0 : 8});
    }
    // At level 1 the desired distance is 10.
    EXPECT_THAT(flocking::Cohesion(Brain(), Boid(0)), IsNear(Vec3(-4.5, 0, 0.4)));
    // Just the neighbour at (2, 0, 0) is too close, so the push is the offset away from it, (-2,
    // 0, 0).
    EXPECT_THAT(flocking::Separation(Brain(), Boid(0)), IsNear(Vec3(-2, 0, 0)));
    // The others all move at 8 along z while this one stands still, and an eighth of that
    // difference is 1.
    EXPECT_THAT(flocking::Alignment(Brain(), Boid(0)), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(flocking::Bounds(Brain(), Boid(1), 0), IsNear(Vec3(0)));
    // Only x is out of bounds here, so the push back has no z part.
    EXPECT_THAT(flocking::Bounds(Brain(), Boid(4), 0), IsNear(Vec3(16, 0, 0)));
}

TEST_F(BoidsTest, EachBehaviourAimsWhereItShould) {
    Begin();
    BenchAllBut({&Away(0), &Away(1)});
    Put(Away(1), {10, 0, 0}, -kForward);
    GiveBall(Away(1));
    RunFrames();
    // The frame above lets the match act on the new holder and may move both players, so they are
    // put back on exact spots before the aims are measured.
    const Vec3 self(10, 0, 20);
    Put(Away(0), self, -kForward);
    Put(Away(1), {10, 0, 0}, -kForward);
    Put(Home(2), {13, 0, 24}, kForward);
    const Vec3 ball = At(*Match().Ball());
    const Vec3 target = Match().GameField()->GetHomeGoalTransform().Position();
    const Vec3 own = Match().GameField()->GetAwayGoalTransform().Position();

    // Away plays towards negative z, so the positions 3 and 5 beyond the holder on positive z lie
    // behind it, and the pass is asked for ahead of it. The enemy at (13, 0, 24) is 5 from the
    // boid.
    const std::pair<Behaviours, Vec3> aims[]{
        {RunToBall, ball},
        {RunToBaller, {10, 0, 0}},
        {CloseTheGap, (own + ball) / 2.0F},
        {AttackToSupporter, {10, 0, 3}},
        {GivePass, {10, 0, -0.4F * Away(0).ShootDistance()}},
        {TakeShot, target},
        {RunWithBaller, {10, 0, 5}},
        {RunToGoal, target},
        {AttackToCloseEnemy, {13, 0, 24}},
        {SlideToEnemy, {13, 0, 24}},
    };
    for (const auto& [behaviour, aim] : aims) {
        // These velocities are whole offsets to the aim, not capped speeds: from (10, 0, 20),
        // RunToBaller must give (0, 0, -20).
        EXPECT_THAT(self + Steer(behaviour, 0).Velocity, IsNear(aim)) << engine::EnumName(behaviour);
    }
    EXPECT_EQ(Steer(RunToBall, 0).Rule2Factor, 1);
    EXPECT_EQ(Steer(RunToBall, 1).Rule2Factor, 0) << "The nearest to the ball ignores the flock";
    // Looking up the number 12 must still return something that can be called, and that steers
    // nowhere.
    EXPECT_THAT(Steer(static_cast<Behaviours>(12), 0).Velocity, IsNear(Vec3(0)));
}

TEST_F(BoidsTest, AHolderScoresAndTheOtherSideStops) {
    Begin();
    BenchAllBut({&Away(0), &Home(1)});
    // Stands 45 behind the holder, which runs the other way, so it cannot stop the shot.
    Put(Home(1), {0, 0, 35}, kForward);
    Put(Away(0), {5, 0, -10}, -kForward);
    GiveBall(Away(0));

    WaitFor(
        "the goal", [] { return Match().State() == match::GameState::Goal; }, 10);
    EXPECT_EQ(Brain().GetScorerChar(), &Away(0));
    RunFor(2);
    EXPECT_EQ(Home(1).State(), CharacterStates::Idle);
    EXPECT_GT(Away(0).Rigidbody().Velocity().z, 1) << "The scorer runs back to the middle";
}

TEST_F(BoidsTest, AHolderPinnedInItsOwnBoxPlaysTheBallOutOfIt) {
    // Its own box is in neither half, and a holder there once fell to the behaviour for a loose ball: it ran on at the
    // ball at its feet, and stood on it against the human between it and the corner.
    const struct {
        Vec3 spot;
        Vec3 facing;
    } starts[]{
        {{-20, 0, 41}, -engine::kRight},
        {{20, 0, 41}, engine::kRight},
    };
    Begin();
    CharacterBehaviour& holder = Away(3);
    BenchAllBut({&holder, &Home(0)});
    // The away goal is at positive z, so the box's inner edge is its smallest z and a ball below
    // it is out.
    const float boxEdge = Match().GameField()->AwayBox().Bounds().min.z;
    for (const auto& [spot, facing] : starts) {
        // The ball is hung out of reach for a second, so that the second start does not inherit
        // the holder and the play of the first.
        HangBall({0, 10, 0});
        RunFor(1);
        Put(holder, spot, facing);
        Put(Home(0), spot + 2.5F * facing, -facing);
        GiveBall(holder);
        const std::string from = fmt::format("from {} {}", spot.x, spot.z);
        // The wait also ends when play stops, and the assertion below then tells a ball played out
        // of the box from a goal or a halt.
        WaitFor(
            "the ball out of the box " + from,
            [&] { return Match().State() != match::GameState::Playing || At(*Match().Ball()).z < boxEdge; }, 8);
        ASSERT_EQ(Match().State(), match::GameState::Playing) << from;
    }
}

TEST_F(BoidsTest, ABoidThatGetsUpCannotBeShovedAwayFromItsBody) {
    Begin();
    CharacterBehaviour& fallen = Away(0);
    BenchAllBut({&fallen, &Home(0)});
    Put(fallen, {10, 0, 0}, -kForward);
    fallen.ApplyTackleForce({0, 0, -1}, false);
    fallen.HandleTackle(false);
    // The body stops being kinematic while the character still counts as tackled. The shove has to
    // come in that span, after the fall and before it stands.
    WaitFor(
        "the get-up", [&] { return !fallen.Rigidbody().IsKinematic(); }, 8);
    ASSERT_EQ(fallen.State(), CharacterStates::Tackled);
    // Its body gets up where its ragdoll lies, and it joins that when it stands; whoever runs over the spot where it
    // was knocked down must not drag the body along.
    const Vec3 from = At(fallen);
    // The human starts 1.5 short of the spot and faces it, and the upward drag below makes it run
    // straight across.
    Put(Home(0), from - 1.5F * kForward, kForward);
    Hand().PressAt(engine::Screen::Size() / 2.0F);
    Hand().MoveBy({0, 100}, 3);
    RunFor(0.5);
    Hand().Release();
    ASSERT_EQ(fallen.State(), CharacterStates::Tackled);
    EXPECT_GT(At(Home(0)).z, from.z + 0.3F) << "The human ran over the spot";
    EXPECT_LT(glm::distance(At(fallen), from), 0.1F);
    WaitFor(
        "it to stand", [&] { return fallen.State() != CharacterStates::Tackled; }, 4);
    // Once it stands it must be back on the layer of ordinary players.
    EXPECT_EQ(fallen.GetObject().Layer(), engine::Layers::Index("Player"));
}

TEST_F(BoidsTest, ACharacterWhoseAgentIsGoneAnswersItsActionsItself) {
    Begin();
    // As when the field is cleared and the character goes back to its pool.
    CharacterBehaviour& bot = Away(0);
    bot.GetComponent<BoidComponent>()->SetEnabled(false);
    // Disabling the component takes the bot out of the flock of five at once.
    EXPECT_EQ(Brain().GetBoidCount(), 4);
    // Set by hand so that the start has something to undo: the flag clears only if the character
    // handles the call itself.
    bot.Rigidbody().SetKinematic(true);
    bot.StartTheMatch();
    EXPECT_FALSE(bot.Rigidbody().IsKinematic()) << "the character's own start, not a call into the dead agent";
}

} // namespace
} // namespace quendrix::characters
