/*
 * Plays matches in the running game and checks the course of events, the score and the statistics.
 * LaunchAndKickOff records each match event with its time since the kick-off, so one list shows
 * both order and timing. Settings such as the match length are made before it is called, because
 * it launches the game. Tests that play more than one match quit in between and launch again.
 */
#include "match/match_controller.h"

#include "characters/character_behaviour.h"
#include "characters/player_controller.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_behaviour.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "player/config/game_config.h"
#include "support/game/game_test.h"

namespace quendrix::match {
namespace {

using ::testing::ElementsAre;

class MatchControllerTest : public support::GameTest {
protected:
    void LaunchAndKickOff(const Preset& preset = {}) {
        Setting("enableQuests", false);
        Launch(preset);
        // Subscribed before the kick-off, so that no event of the match can be missed.
        MatchController::OverTime().Subscribe(this, [this] { Note("overtime"); });
        MatchController::TimeUp().Subscribe(this, [this] { Note("time up"); });
        MatchController::GoalScored().Subscribe(this, [this] { Note("goal"); });
        MatchController::MatchEnded().Subscribe(this, [this] { Note("ended"); });
        KickOff();
        _kickOffTime = engine::Time::Now();
    }

    void Note(const std::string& event) {
        // The cast cuts the time to whole seconds, so "at 3" stands for anything from 3 up to just
        // under 4.
        _events.push_back(event + " at " + std::to_string(static_cast<int>(engine::Time::Now() - _kickOffTime)));
    }

    // Raises the transfer event directly, without moving the ball. A null giver means that nobody
    // had it before.
    static void PassBallTo(characters::CharacterBehaviour* from, characters::CharacterBehaviour* to) {
        CollisionResolveBehaviour::BallTransferred().Raise(from, to, *Match().Ball());
    }

    double _kickOffTime = 0;
    std::vector<std::string> _events;
};

TEST_F(MatchControllerTest, AGoallessMatchGetsOneOvertimeAndIsDrawn) {
    Setting("matchTime", 3);
    Setting("extraTime", 2);
    LaunchAndKickOff([](PlayerData& record) { record.SetLevel(4); });
    Draw();
    // Overtime starts when the 3 seconds are over, time is up at 3 + 2 = 5, and the end follows 4
    // seconds later.
    EXPECT_THAT(_events, ElementsAre("overtime at 3", "time up at 5", "ended at 9"));
    EXPECT_EQ(Match().MatchStatistics().MatchResult, MatchResultType::Draw);
    // A draw is worth one point in the League, which is open at level 4.
    EXPECT_EQ(Match().MatchStatistics().LeagueScore, 1);
    EXPECT_EQ(Match().RemainingMatchTime(), 0);
}

TEST_F(MatchControllerTest, AGoalStopsTheClockAndEndsTheMatchAfterItsCelebration) {
    Setting("matchTime", 2);
    LaunchAndKickOff();
    Win();
    // The match time is only 2 seconds, yet neither overtime nor time up is reported during the 4
    // seconds before the end, because the goal has stopped the clock.
    EXPECT_THAT(_events, ElementsAre("goal at 0", "ended at 4"));
    const MatchStatistics& statistics = Match().MatchStatistics();
    EXPECT_EQ(statistics.MatchResult, MatchResultType::Win);
    EXPECT_EQ(statistics.LeagueScore, 0) << "The league opens at level 4";
    EXPECT_EQ(statistics.GetHumanPlayerStatistics()->ShootGoal, 1);
    // The match keeps the level it was started with, while the record has already moved on to 2.
    EXPECT_EQ(Match().CurrentPlayerLevel(), 1);
    EXPECT_EQ(Record().Level(), 2);
}

TEST_F(MatchControllerTest, AGoalThatNobodyScoredCountsAgainstTheGoalsOwner) {
    for (const bool clothNets : {false, true}) {
        SCOPED_TRACE(clothNets);
        Setting("cnEnabled", clothNets);
        LaunchAndKickOff();
        // Puts the ball straight into the home goal, so there is no scorer and the point goes to
        // the away team. This must work the same with either kind of net.
        Match().Ball()->GetObject().SetPosition(Match().HomeGoal()->Bounds().Center());
        WaitForPanel("GameOverPanel");
        EXPECT_EQ(Match().MatchStatistics().AwayTeamScore, 1);
        EXPECT_EQ(Match().MatchStatistics().MatchResult, MatchResultType::Lose);
        Quit();
    }
}

TEST_F(MatchControllerTest, LosingFocusFreezesPlayButNotACelebration) {
    LaunchAndKickOff();
    RunFor(0.5);
    App().SetFocus(false);
    // Lets the loss of focus take effect before the position is noted; otherwise a last movement
    // could spoil the comparison.
    RunFrames();
    const engine::Vec3 position = Match().AwayPlayers().back()->GetObject().Position();
    RunFor(5);
    EXPECT_EQ(Match().MatchStatistics().PassedTime, 0);
    EXPECT_EQ(Match().AwayPlayers().back()->GetObject().Position(), position);

    App().SetFocus(true);
    Score(Side::Home);
    // Focus is lost again after the goal, but the celebration runs on and the result panel still
    // has to come.
    App().SetFocus(false);
    WaitForPanel("GameOverPanel");
}

TEST_F(MatchControllerTest, TheHumanFollowsTheBallWhenSwitchingIsOnUnlessBoidsPlay) {
    Setting("characterSwitchEnabled", true);
    for (const bool boids : {false, true}) {
        SCOPED_TRACE(boids);
        Setting("boidsEnabled", boids);
        LaunchAndKickOff();
        auto* first = Match().HomePlayers()[0].Get();
        auto* mate = Match().HomePlayers()[2].Get();
        auto* opponent = Match().AwayPlayers()[0].Get();
        // The opponent takes a ball that nobody held, which neither moves the human to another
        // character nor counts as a steal.
        PassBallTo(nullptr, opponent);
        EXPECT_EQ(Match().PlayerController().GetPlayer(), first);
        // Taking the ball from the opponent counts as a steal for the mate. The human's control
        // moves to the mate as well, unless boids are on, when it stays with the first character.
        PassBallTo(opponent, mate);
        EXPECT_EQ(Match().PlayerController().GetPlayer(), boids ? first : mate);
        EXPECT_EQ(Match().MatchStatistics().StatisticsOf(opponent)->Steal, 0);
        EXPECT_EQ(Match().MatchStatistics().StatisticsOf(mate)->Steal, 1);
        // Finishes the match before quitting, so that the next round starts from a fresh launch.
        PlayMatch();
        Quit();
    }
}

} // namespace
} // namespace quendrix::match
