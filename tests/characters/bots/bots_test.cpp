/*
 * Stages short scenes for the bots that run on state graphs and checks the states, positions and
 * ball play they arrive at. A test changes settings before Begin, then benches whoever is not
 * needed, puts the others on fixed spots, hands out the ball and lets time run until a condition
 * holds or its limit passes. Two kinds of state are read: StateOf names the part a bot plays in
 * its graph, while State tells what its body is doing. The blackboard holds what the graph's
 * states share about one bot, such as its target and the player it marks.
 */
#include "characters/bots/ai_agent.h"
#include "characters/bots/ai_controller.h"
#include "characters/bots/helpers/defence_helper.h"
#include "characters/bots/staged_match.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"
#include "match/field/game_field_behaviour.h"

namespace quendrix::characters {
namespace {

using engine::kForward;
using engine::Vec3;
using match::Side;
using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

class BotsTest : public StagedMatch {
protected:
    // The part is the current state of the animator that drives the bot's decisions; for the
    // character the human leads it reads Parked.
    static std::string_view StateOf(const CharacterBehaviour& bot) {
        return bot.GetComponent<engine::Animator>()->CurrentState();
    }
    // The character needs a context of its own, because the result is dereferenced without a
    // check.
    static AIContext& Blackboard(const CharacterBehaviour& bot) { return *Match().AiController().GetContext(bot); }
};

TEST_F(BotsTest, EveryBotTakesThePartThatPossessionGivesItAndTheHumanIsLeftAlone) {
    Begin();
    EXPECT_EQ(StateOf(Home(1)), "Chase");
    EXPECT_EQ(StateOf(Away(0)), "Chase");
    EXPECT_EQ(StateOf(Home(3)), "Hold");

    // The ball now hangs over the home half, which turns the defender from Hold to Chase.
    HangBall({0, 10, -10});
    RunFor(0.1);
    EXPECT_EQ(StateOf(Home(3)), "Chase");

    // Remembered before Home(0) gets the ball, because Call widens the angle to 360 and has to
    // give this value back when it ends.
    const float catchingAngle = Home(1).SnappingAngle();
    Put(Home(0), {15, 0, -10}, kForward);
    Home(0).StartTheMatch();
    GiveBall(Home(0));
    RunFor(0.2);
    EXPECT_EQ(StateOf(Home(0)), "Parked");
    EXPECT_EQ(StateOf(Home(1)), "Call");
    EXPECT_EQ(Home(1).SnappingAngle(), 360);
    EXPECT_EQ(StateOf(Home(3)), "Mark");
    ASSERT_NE(Blackboard(Home(3)).MarkedPlayer(), nullptr);
    EXPECT_EQ(Blackboard(Home(3)).MarkedPlayer()->Side(), Side::Away);

    // The goal ends Call and Mark together, so the checks below cover what each of them leaves
    // behind.
    Score(Side::Home);
    RunFor(0.2);
    EXPECT_EQ(Home(1).SnappingAngle(), catchingAngle);
    EXPECT_EQ(StateOf(Home(3)), "Celebrate");
    EXPECT_EQ(Blackboard(Home(3)).MarkedPlayer(), &Home(0)) << "Leaving Mark must not forget the scorer";
    RunFor(1.5);
    EXPECT_EQ(Away(0).State(), CharacterStates::Idle);
}

TEST_F(BotsTest, AForwardShootsWhenTheWayIsClearThenRunsToTheMiddleOnItsKnees) {
    Begin();
    CharacterBehaviour& forward = Away(0);
    BenchAllBut({&forward});
    // Home defends negative z, so the forward faces an empty half with the goal ahead of it.
    Put(forward, {8, 0, -10}, -kForward);
    GiveBall(forward);

    WaitFor(
        "the goal", [] { return Match().State() == match::GameState::Goal; }, 10);
    EXPECT_EQ(Match().MatchStatistics().AwayTeamScore, 1);
    EXPECT_GE(Match().MatchStatistics().StatisticsOf(&forward)->Shoot, 1);

    // Put 14 from the middle and facing it, so the run back is short. The slide has to begin with
    // less than 10.5 to go, that is after at least 3.5 of running.
    Put(forward, {0, 0, -14}, kForward);
    WaitFor(
        "the knee slide", [&] { return forward.State() == CharacterStates::Sliding; }, 3);
    EXPECT_LT(glm::length(At(forward)), 10.5F);
}

TEST_F(BotsTest, ADefenderPassesToTheHumanAheadOfItButNeverBack) {
    Begin();
    CharacterBehaviour& defender = Home(3);
    BenchAllBut({&defender, &Home(0)});
    // Plays one kick from the same spot and returns its velocity without height, read three frames
    // after the ball has left the defender. The ball is then hung up for 0.6 so that the next call
    // starts without a holder.
    const auto kickWithHumanAt = [&](const Vec3& human) {
        Put(Home(0), human, kForward);
        Put(defender, {0, 0, -30}, kForward);
        GiveBall(defender);
        WaitFor(
            "the kick", [&] { return !defender.HasBall(); }, 5);
        RunFrames(3);
        const Vec3 kick = engine::WithY(Match().Ball()->Rigidbody().Velocity(), 0);
        HangBall({0, 10, 0});
        RunFor(0.6);
        return kick;
    };
    // Benched opponents cannot stand in the way, so one is put there to rule out a shot.
    Put(Away(3), {0, 0, 30}, -kForward);

    // From (0, 0, -30) the human lies at (14, 0, 16), a direction whose x is about 0.66. A kick
    // straight ahead would have an x near 0 and fail.
    EXPECT_GT(engine::Normalized(kickWithHumanAt({14, 0, -14})).x, 0.6F);
    // This human is 6 behind the defender, so the ball must go forward, within 12 degrees, and not
    // to the human.
    EXPECT_LT(engine::Angle(kickWithHumanAt({14, 0, -36}), kForward), 12);
}

TEST_F(BotsTest, ASliderGoesInOnTheBallsHolderAndRunsOnAfterwards) {
    // A sliding probability of 100 keeps the test from depending on a lucky draw. The setting has
    // to be written before Begin.
    Setting("easyBotStats", R"({"BaseSpeed": 7, "BoostSpeed": 8, "Acceleration": 20, "ChargeDuration": 0.5,
        "ManeuverAbility": 3, "MaxRotationSpeed": 15, "SlidingPower": 14, "SlidingProbability": 100})");
    Begin();
    CharacterBehaviour& slider = Away(0);
    BenchAllBut({&slider, &Home(0)});
    Put(Home(0), {10, 0, -10}, kForward);
    Put(slider, {10, 0, 5}, -kForward);
    Home(0).StartTheMatch();
    GiveBall(Home(0));

    WaitFor(
        "the slide", [&] { return slider.State() == CharacterStates::Sliding; }, 4);
    // Checked as soon as the slide begins, so it measures the distance from which the bot goes in:
    // not at once from 15 away, nor only when it is upon the ball.
    EXPECT_THAT(glm::distance(At(slider), At(*Match().Ball())), AllOf(Ge(4), Le(5)));
    // The state alone could change before the bot has picked up pace, so the speed is asked for as
    // well.
    WaitFor(
        "the run", [&] { return slider.State() == CharacterStates::Running && slider.Speed() > 5; }, 4);
    EXPECT_FALSE(Home(0).HasBall());
}

TEST_F(BotsTest, ABallThatComesLooseWithinReachIsTakenRatherThanPushedAlong) {
    Begin();
    CharacterBehaviour& forward = Away(0);
    BenchAllBut({&forward});
    Put(forward, {0, 0, 20}, -kForward);
    GiveBall(forward);
    // The ball is inside the bot's trigger already, so no new entry will announce it.
    Match().ReleaseBallFromAll();

    // The release has taken the ball from the bot, so HasBall can turn true again only through a
    // new catch.
    WaitFor(
        "the second catch", [&] { return forward.HasBall(); }, 0.5);
}

/// A team-mate in the way, who has left the bots and does as the case says: a bot that runs into it shoves it along,
/// and gets no nearer to the ball or the goal. So does one that steps round it into a wall.
struct InTheWay {
    const char* name;
    // Whether the bot starts with the ball; otherwise the ball lies loose at the middle.
    bool carries;
    Vec3 bot;
    Vec3 mate;
    // The direction in which the team-mate runs; the zero vector means that it stands still.
    Vec3 mateRuns;

    // GoogleTest finds this function by argument-dependent lookup and prints the case's name in
    // failures instead of the raw bytes.
    friend void PrintTo(const InTheWay& way, std::ostream* out) { *out << way.name; }
};

class GivingWay : public BotsTest, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(GivingWay, ABotRunsRoundATeamMateInItsWay) {
    const InTheWay& way = GetParam();
    Begin();
    CharacterBehaviour& bot = Home(1);
    CharacterBehaviour& mate = Home(2);
    BenchAllBut({&bot, &mate});
    // Without this the team-mate would follow its own graph and could step aside, and the case
    // could not prescribe what it does.
    Match().AiController().DismissControl(mate);
    const Vec3 goal = Match().GameField()->GetAwayGoalTransform().Position();
    // Height is left out of both points, so the distance is measured along the ground.
    const auto toGoal = [&](const CharacterBehaviour& character) {
        return glm::distance(engine::WithY(At(character), 0), engine::WithY(goal, 0));
    };
    Put(bot, way.bot, engine::Normalized(engine::WithY(goal - way.bot, 0)));
    Put(mate, way.mate, -kForward);
    if (way.carries) {
        GiveBall(bot);
        // Placed a second time, so that the case's spot and heading hold after the ball has been
        // handed over.
        Put(bot, way.bot, engine::Normalized(engine::WithY(goal - way.bot, 0)));
    } else {
        HangBall({0, 0.35F, 0});
        // HangBall keeps the ball where it is put; unlocked, it is loose and can be taken.
        Match().LockBall(false);
    }
    if (way.mateRuns != Vec3(0)) {
        mate.StartRunning();
        mate.SetTargetDirection(way.mateRuns);
    }
    const Vec3 mateFrom = At(mate);
    // Measured before the bot moves, so that a team-mate shoved along cannot carry the finish line
    // with it.
    const float mateToGoal = toGoal(mate);

    // In the first case the team-mate stands at z = -5, about 46.8 from the goal line, so the bot
    // starts at 51.8 and has to come within 45.8 while it has the ball.
    WaitFor(
        "the bot past its team-mate with the ball", [&] { return bot.HasBall() && toGoal(bot) < mateToGoal - 1; }, 4);
    EXPECT_FALSE(mate.HasBall());
    // A running team-mate moves by itself, so only a standing one can show that it was pushed.
    if (way.mateRuns == Vec3(0)) {
        EXPECT_LT(glm::distance(At(mate), mateFrom), 0.5F) << "It was pushed";
    }
}

// The away goal line is at z = 41.8, and the bot's own right on the way to the goal along it is the wall.
INSTANTIATE_TEST_SUITE_P(
    Bots, GivingWay,
    ::testing::Values(
        InTheWay{"StandingBetweenItAndALooseBall", false, {0, 0, -10}, {0, 0, -5}, Vec3(0)},
        InTheWay{"RunningHeadOnAtItsBall", true, {0, 0, -10}, {0, 0, -6}, -kForward},
        InTheWay{"StandingBetweenItAndTheGoalAlongTheWall", true, {9.2F, 0, 41.3F}, {7.9F, 0, 41.3F}, Vec3(0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotsTest, EachTargetDrawsAnOffsetWellAwayFromIt) {
    Begin();
    AIContext& blackboard = Blackboard(Away(0));
    for (int draw = 0; draw < 50; ++draw) {
        // Even a null target draws a new offset and a new cooldown, so the loop samples the draw
        // 50 times without a real target.
        blackboard.SetTarget(nullptr);
        // The sign is free and each axis is at least 2.5, so the offset is never less than about
        // 3.5 from the target. The cooldown below is 0.35, give or take a tenth.
        EXPECT_THAT(std::abs(blackboard.TargetOffset().x), AllOf(Ge(2.5F), Le(5)));
        EXPECT_THAT(std::abs(blackboard.TargetOffset().z), AllOf(Ge(2.5F), Le(5)));
        EXPECT_THAT(blackboard.ChaseDecisionCooldown(), AllOf(Ge(0.315F), Le(0.385F)));
    }
}

TEST_F(BotsTest, WithZonalMarkingDefendersFallBackDuringTheFirstAttackAndWinItsDuels) {
    Setting("aiZonalMarkingEnabled", true);
    Begin();
    CharacterBehaviour& defender = Away(3);
    BenchAllBut({&defender, &Home(0)});
    Put(Home(0), {0, 0, 8}, kForward);
    Put(defender, {6, 0, 14}, -kForward);
    Home(0).StartTheMatch();
    GiveBall(Home(0));
    // Set once the scene stands, so that the four seconds that follow count as part of the first
    // attack.
    Record().SetFirstAttackCompleted(false);
    RunFor(4);

    const Vec3 spot = DefenceHelper::PickDefensivePosition(Match(), At(defender), 2, 20);
    EXPECT_NEAR(spot.z, 28.5F, 1);
    EXPECT_LT(glm::distance(At(defender), spot), 8) << "It paces about its spot";
    // While the first attack lasts, a defender's priority is raised by 200, which lets it win its
    // duels.
    EXPECT_FLOAT_EQ(defender.TacklePriority(), defender.DefaultTacklePriorityHandler() + 200);

    Record().SetFirstAttackCompleted(true);
    // No frame runs after the record changes, so the priority has to be worked out when it is
    // asked for, not stored at some earlier update.
    EXPECT_EQ(defender.TacklePriority(), defender.DefaultTacklePriorityHandler());
    WaitFor(
        "the chase", [&] { return glm::distance(At(defender), At(Home(0))) < 6; }, 4);
}

TEST_F(BotsTest, ARandomRunnerCrossesTheGroundFromOnePointToTheNext) {
    Begin();
    // The game's graph has no use for this state, so the runner gets a graph of its own.
    engine::Assets::AddText("roaming.yaml", R"(
parameters:
  bool: [AssignedGoalKeeper, AssignedDefensivePlayer, AssignedOffensivePlayer, HasTarget, Ready, MatchStarted,
         MatchEnded, TeamHasBall, HasBall, FullCharged, Tackled, Goal, Happy, Sad, TeamHasPlayer, Hybernating]
  float: [TargetDistance, BallFieldPosPercentage]
  trigger: [Reset, ShotFired, Hybernate]
states:
  Wait: {next: [{to: Roam, when: Ready}]}
  Roam: {behaviour: RandomRun}
)");
    CharacterBehaviour& runner = Away(3);
    BenchAllBut({&runner});
    Put(runner, {0, 0, 10}, -kForward);
    // This is a copy, so the other graph reaches this runner alone, and only when the config is
    // set again.
    BotBehaviourConfig roaming = Blackboard(runner).Config();
    roaming.StateMachine = engine::Assets::Load<engine::AnimatorGraph>("roaming");
    Blackboard(runner).SetBotBehaviourConfig(roaming);
    WaitFor(
        "the run", [&] { return StateOf(runner) == "Roam" && runner.Speed() > 1; }, 2);

    const engine::Bounds ground = Match().GameField()->GetFieldBounds();
    std::vector<Vec3> headings;
    // 200 steps of 0.1 make 20 seconds, time enough for several points, with the position checked
    // at each step.
    for (int step = 0; step < 200; ++step) {
        RunFor(0.1);
        const Vec3 at = At(runner);
        ASSERT_TRUE(at.x >= ground.min.x && at.x <= ground.max.x && at.z >= ground.min.z && at.z <= ground.max.z)
            << "at " << at.x << ", " << at.z;
        const Vec3 heading = runner.GetObject().Forward();
        // A dot product below 0.5 means a turn of more than 60 degrees since the last stored
        // heading, so small corrections do not count. Three headings stand for two such turns.
        if (headings.empty() || glm::dot(heading, headings.back()) < 0.5F) {
            headings.push_back(heading);
        }
    }
    EXPECT_GE(headings.size(), 3U) << "It turns for each new point";
    EXPECT_EQ(StateOf(runner), "Roam");
}

TEST_F(BotsTest, ACharacterThatTheHumanLeftOnTheGroundGetsUpAsABot) {
    Setting("characterSwitchEnabled", true);
    Begin();
    CharacterBehaviour& first = Home(0);
    const float humanAngle = first.SnappingAngle();
    Put(first, {15, 0, -10}, kForward);
    first.StartTheMatch();
    GiveBall(first);
    RunFor(0.2);
    // Home(1) has to be in Call, with its angle widened, before the switch; otherwise the angle
    // check below would prove nothing.
    ASSERT_EQ(StateOf(Home(1)), "Call");

    // The tackle comes before the switch, so the character is already down when the human leaves
    // it and a bot takes over.
    first.HandleTackle(false);
    Match().SwitchPlayer(Home(1));
    HangBall({0, 10, 0});
    RunFor(0.2);
    EXPECT_EQ(Home(1).SnappingAngle(), humanAngle) << "Leaving Call must not give the human a bot's angle";
    EXPECT_EQ(StateOf(first), "Down");
    WaitFor(
        "the bot to run", [&] { return first.State() == CharacterStates::Running; }, 2);
}

} // namespace
} // namespace quendrix::characters
