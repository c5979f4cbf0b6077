/*
 * Plays matches on behalf of a test, from the menu's Play button to the counted result. Two
 * counters fed by the match events tell whether a match is running: started exceeds ended until it
 * is over. Goals and draws are brought about by placing the ball, while a scripted player can play
 * a whole match.
 */
#include "characters/character_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "match/ball/ball_behaviour.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "support/game/game_test.h"
#include "support/game/scripted_player.h"

namespace quendrix::support {
namespace {

using match::Side;

constexpr double kLongestMatch = 600;
/// The longest frame that game time still follows.
constexpr double kFastFrameTime = 0.1;
constexpr engine::Vec3 kOutOfReach{0, 12, 0};

} // namespace

void GameTest::KickOff() {
    if (!Record().PlayerTournamentTeamSelected()) {
        Record().SetPlayerTournamentTeam("brazil");
        Record().SetPlayerTournamentTeamSelected(true);
    }
    // Both main menus have a Play button, so the path starts with whichever panel is on show.
    Tap(Panel() + "/Play");
    WaitForKickOff();
}

void GameTest::WaitForKickOff() {
    WaitFor(
        "the kick-off", [this] { return _matchesStarted > _matchesEnded; }, 30);
}

match::MatchController& GameTest::Match() {
    match::MatchController* match = match::SceneController::Instance()->MatchController();
    if (match == nullptr) {
        throw std::logic_error("No match has been prepared");
    }
    return *match;
}

void GameTest::Score(Side side) {
    match::MatchController& match = Match();
    // The ball has to be free and unlocked before it is moved, and its shooter and reason are set
    // before the goal can register.
    match.ReleaseBallFromAll();
    match::BallBehaviour& ball = *match.Ball();
    ball.SetLastShoot((side == Side::Home ? match.HomePlayers() : match.AwayPlayers()).front().Get());
    ball.SetGoalReason(match::GoalReason::Shoot);
    match.LockBall(false);
    // A side scores in its opponent's goal, so Side::Home puts the ball into the away goal.
    ball.GetObject().SetPosition((side == Side::Home ? match.AwayGoal() : match.HomeGoal())->Bounds().Center());
    // Stops the ball, so that its earlier speed does not carry it out again.
    ball.Rigidbody().SetVelocity({});
    WaitFor(
        "the goal", [&] { return match.State() == match::GameState::Goal; }, 1);
}

void GameTest::Win() {
    Score(Side::Home);
    PlayOut([] {});
}

void GameTest::Lose() {
    Score(Side::Away);
    PlayOut([] {});
}

void GameTest::Draw() {
    Match().ReleaseBallFromAll();
    // The lock holds the ball up at the height set below, where neither side can score.
    Match().LockBall(true);
    Match().Ball()->GetObject().SetPosition(kOutOfReach);
    PlayOut([] {}, kFastFrameTime);
}

match::MatchResultType GameTest::PlayMatch() {
    ScriptedPlayer player(Options().seed);
    PlayOut([&] { player.Step(); });
    return Match().MatchStatistics().MatchResult;
}

void GameTest::PlayOut(const std::function<void()>& eachFrame, double frameTime) {
    // With no match running the counts are equal, and this returns without a frame.
    for (double elapsed = 0; _matchesEnded < _matchesStarted; elapsed += frameTime) {
        if (elapsed > kLongestMatch) {
            throw std::runtime_error("The match does not end");
        }
        eachFrame();
        RunFrames(1, frameTime);
    }
}

} // namespace quendrix::support
