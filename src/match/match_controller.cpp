/*
 * Steers a match through its states, from the preparation over kick-offs and goals to the saved
 * result. StartMatch starts the clock, kicks off and subscribes the handlers; from then on either
 * the clock or a goal drives the course. A goal stops the clock, and after the celebration the
 * match ends or is kicked off again with a new clock coroutine. The passed time lives in the match
 * statistics and not in that coroutine, so it survives the restart. Both endings meet in EndMatch,
 * which settles the statistics before EndRoutine records the match and raises MatchEnded.
 */
#include "match/match_controller.h"

#include "ads/zan_ad_controller.h"
#include "characters/character_behaviour.h"
#include "characters/player_controller.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/identity/idfa_controller.h"
#include "gm_client/tuning/live_tune.h"
#include "gm_client/zan_gm.h"
#include "match/ball/ball_behaviour.h"
#include "match/cameras/camera_controller.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/input/drag_handler.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "stats/player_stats.h"

// The course of a match, from the first kick-off to the result. Its line-up is in match_controller_drivers.cpp, and
// who has the ball in match_controller_possession.cpp.

namespace quendrix::match {
namespace {

using foundation::CoroutineController;
using player::GameConfig;
using player::PlayerData;

// OnGoal stops the clock by this key, so StartClock has to start it under the same one.
constexpr const char* kClockKey = "MatchClock";
constexpr const char* kResetAfterGoalKey = "ResetAfterGoal";
constexpr const char* kEndKey = "MatchEnd";
// Applies to kick-offs after a goal; StartMatch kicks off without it.
constexpr float kKickOffDelay = 2;
constexpr int kFrameRateSnapshotSeconds = 5;

// Held in engine state and not in the controller, so the static accessors work without an instance
// at hand.
struct Events {
    engine::Event<> matchStarted;
    engine::Event<> kickOffDone;
    engine::Event<GoalReason, characters::CharacterBehaviour*, Side> goalScored;
    engine::Event<> timeUp;
    engine::Event<> overTime;
    engine::Event<int, int> presetsInitialized;
    engine::Event<const MatchStatistics&> matchEnded;
};

// A reason other than these three raises the total alone.
void CountGoal(PlayerStatistics& scorer, GoalReason reason) {
    ++scorer.Goal;
    scorer.ShootGoal += reason == GoalReason::Shoot ? 1 : 0;
    scorer.SlideGoal += reason == GoalReason::Slide ? 1 : 0;
    scorer.DribblingGoal += reason == GoalReason::Dribbling ? 1 : 0;
}

// A defeat brings 0 whatever the configuration holds, and so does any result while leaderboards
// are disabled.
int LeagueScoreOf(MatchResultType result) {
    if (result == MatchResultType::Lose || !GameController::LeaderboardEnabled()) {
        return 0;
    }
    const GameConfig& config = GameConfig::Instance();
    return result == MatchResultType::Win ? config.LeagueWinScore : config.LeagueDrawScore;
}

} // namespace

engine::Event<>& MatchController::MatchStarted() {
    return engine::State<Events>().matchStarted;
}

engine::Event<>& MatchController::KickOffDone() {
    return engine::State<Events>().kickOffDone;
}

engine::Event<GoalReason, MatchController::Character*, Side>& MatchController::GoalScored() {
    return engine::State<Events>().goalScored;
}

engine::Event<>& MatchController::TimeUp() {
    return engine::State<Events>().timeUp;
}

engine::Event<>& MatchController::OverTime() {
    return engine::State<Events>().overTime;
}

engine::Event<int, int>& MatchController::PresetsInitialized() {
    return engine::State<Events>().presetsInitialized;
}

engine::Event<const MatchStatistics&>& MatchController::MatchEnded() {
    return engine::State<Events>().matchEnded;
}

int MatchController::GetExtraTime() {
    return GameConfig::Instance().ExtraTimeMatchTypeTime;
}

int MatchController::ScoreToWin() {
    return GameConfig::Instance().ScoreToWin;
}

// Null as long as no field is set, so callers have to check.
engine::Collider* MatchController::HomeGoal() const {
    return _gameField ? &_gameField->HomeGoalCollider() : nullptr;
}

engine::Collider* MatchController::AwayGoal() const {
    return _gameField ? &_gameField->AwayGoalCollider() : nullptr;
}

void MatchController::PrepareMatch() {
    _state = GameState::Playing;
    CameraController::Instance()->ChangeToInGameCam();
    ads::ZanAdController::Instance()->ToggleBannerVisibility(false);
    _afterMatch.NoteQuestProgress();
    Character::SetBallOwners(0);
    // The ball stays locked until KickOff releases it.
    LockBall(true);
}

void MatchController::StartMatch() {
    ads::ZanAdController::Instance()->ToggleBannerVisibility(true);
    DragHandler::Instance()->SetActivityTracking(true);
    StartClock();
    KickOff();
    // Belongs to the start of the match and not to KickOff, which runs again after goals and would
    // subscribe the handlers a second time.
    RegisterEvents();
    // KickOff has raised KickOffDone by now, so at the start of a match that event comes before
    // this one.
    MatchStarted().Raise();
    CollisionResolveBehaviour::Instance()->RegisterEvents();
    _ballKeeperChanged.Raise(nullptr, Ball());
    gm_client::ZanGm::LiveTune().TakeSnapshot(kFrameRateSnapshotSeconds, /*applyOnCompleted=*/false);
    _stopWatch.Start();
}

void MatchController::RegisterEvents() {
    BallBehaviour::Goal().Subscribe(this, &MatchController::OnGoal);
    Character::HitTheBall().Subscribe(this, &MatchController::OnBallHit);
    CollisionResolveBehaviour::SuccessfulTackle().Subscribe(this, &MatchController::OnSuccesfulTackle);
    CollisionResolveBehaviour::BallTransferred().Subscribe(this, &MatchController::OnBallTransferred);
    GameController::PauseStateChanged().Subscribe(this, &MatchController::TogglePause);
    GameController::FocusStateChanged().Subscribe(this, &MatchController::OnFocusStateChanged);
}

// Has to mirror RegisterEvents: a subscription added there without its counterpart here would
// outlast the match.
void MatchController::UnregisterEvents() {
    BallBehaviour::Goal().Unsubscribe(this, &MatchController::OnGoal);
    Character::HitTheBall().Unsubscribe(this, &MatchController::OnBallHit);
    CollisionResolveBehaviour::SuccessfulTackle().Unsubscribe(this, &MatchController::OnSuccesfulTackle);
    CollisionResolveBehaviour::BallTransferred().Unsubscribe(this, &MatchController::OnBallTransferred);
    GameController::PauseStateChanged().Unsubscribe(this, &MatchController::TogglePause);
    GameController::FocusStateChanged().Unsubscribe(this, &MatchController::OnFocusStateChanged);
}

// Outside the Playing state a pause change leaves the time scale alone, so a celebration runs on.
void MatchController::TogglePause(bool pause) const {
    if (_state == GameState::Playing) {
        engine::Time::SetTimeScale(pause ? 0 : 1);
    }
}

void MatchController::StartClock() {
    // A match played for score alone has no clock, and ends only through goals.
    if (_matchType != player::MatchType::Score) {
        CoroutineController::StartCoroutine(RunClock(), kClockKey);
    }
}

// Also runs anew after each goal and goes on from the stored time. A second counts only once its
// wait is over: when a goal stops the clock at 20.7 seconds, PassedTime stays at 20 and the next
// run begins with a full second.
engine::Routine MatchController::RunClock() {
    while (!IsTimeUp()) {
        co_await engine::WaitForSeconds(1);
        ++_matchStatistics.PassedTime;
        // A tie at full time extends the match once. With 60 seconds and 30 extra, the limit
        // becomes 90 and the loop goes on; at 90 the flag rules out another extension and a draw
        // stands. Listeners of OverTime are called before the limit grows.
        if (IsTimeUp() && !_overTime && _matchStatistics.Winner() == Side::None) {
            OverTime().Raise();
            _overTime = true;
            _matchTime += GetExtraTime();
        }
    }
    ReleaseBallFromAll();
    Ball()->ExplodeBall();
    TimeUp().Raise();
    EndMatch();
}

// Serves the first kick-off as well as those after goals, and undoes what each leaves behind: the
// locked ball, the disabled dragging and the celebration flag.
void MatchController::KickOff() {
    for (const auto& character : _players) {
        character->StartTheMatch();
    }
    DragHandler::Instance()->Toggle(true);
    _state = GameState::Playing;
    LockBall(false);
    _goalCelebration = false;
    _ballKeeperChanged.Raise(nullptr, Ball());
    KickOffDone().Raise();
}

void MatchController::OnGoal(engine::Collider& goal, Character* scorer, GoalReason reason) {
    // Once the match is over, a ball that still crosses the line changes neither score nor state.
    if (_state == GameState::Over) {
        return;
    }
    _state = GameState::Goal;
    _goalShow.Play(scorer != nullptr ? &scorer->GetObject() : nullptr);
    ReleaseBallFromAll();
    // Play time must not run on during the celebration; OnResetAfterGoal starts the clock again
    // with the next kick-off.
    CoroutineController::StopCoroutine(kClockKey);

    // Without statistics for the scorer the personal count is skipped, while the team's score
    // below still rises.
    if (PlayerStatistics* statistics = _matchStatistics.StatisticsOf(scorer)) {
        CountGoal(*statistics, reason);
    }
    // By the tag, which is right for whichever kind of goal stands on the pitch.
    const Side side = goal.GetObject().Tag() == "HomeGoal" ? Side::Away : Side::Home;
    // The side follows from the goal and not from the scorer: a ball in the home goal counts for
    // the away team, even if a home player put it there.
    ++(side == Side::Home ? _matchStatistics.HomeTeamScore : _matchStatistics.AwayTeamScore);
    for (const auto& character : _players) {
        character->OnGoal(side, scorer);
    }
    _goalCelebration = true;
    GoalScored().Raise(reason, scorer, side);
    _stopWatch.Stop();
    // The wait follows the time scale, so it stands still while that is 0.
    CoroutineController::DoAfterGivenTime(GameConfig::Instance().CelebratingTime,
                                          engine::Bind(this, &MatchController::OnResetAfterGoal), kResetAfterGoalKey,
                                          /*overrideIfExists=*/false, /*ignoreTimeScale=*/false);
}

void MatchController::OnResetAfterGoal() {
    const bool hasWinningScore =
        _matchStatistics.AwayTeamScore == ScoreToWin() || _matchStatistics.HomeTeamScore == ScoreToWin();
    // A match played for time alone ignores the winning score, while one for score and time can
    // end by either.
    if (_matchType != player::MatchType::Time && hasWinningScore) {
        EndMatch();
        return;
    }
    // Runs after everything below. Players and ball go back to their places at once, dragging
    // stays off, and two seconds later KickOff turns it on again and sets the state back to
    // Playing.
    CoroutineController::DoAfterGivenTime(kKickOffDelay, engine::Bind(this, [this] {
                                              StartClock();
                                              KickOff();
                                          }));
    CameraController::Instance()->ChangeToInGameCam();
    _gameField->PlaceAndActivatePlayers();
    _gameField->InitializeBall();
    DragHandler::Instance()->Toggle(false);
    // The stopwatch goes on from here, before the kick-off delay has passed, so it leaves out the
    // celebration but not that delay.
    _stopWatch.Start();
}

void MatchController::EndMatch() {
    _matchStatistics.MatchDuration = static_cast<float>(static_cast<int>(_stopWatch.ElapsedSeconds()) % 60);
    _stopWatch.Reset();
    UnregisterEvents();
    _state = GameState::Over;
    // Result and league score are settled before the loop, because each character is handed these
    // statistics in OnMatchEnded.
    _matchStatistics.MatchResult = Result();
    _matchStatistics.LeagueScore = LeagueScoreOf(_matchStatistics.MatchResult);
    for (auto& [character, statistics] : *_matchStatistics.PlayerStatistics) {
        statistics.Distance = character->CoveredDistance();
        character->OnMatchEnded(_matchStatistics);
    }
    CoroutineController::StartCoroutine(EndRoutine(), kEndKey);
}

// Seen from the local player: when the away side wins, the result is a win if that player is on
// the away side and a defeat otherwise.
MatchResultType MatchController::Result() const {
    const Side winner = _matchStatistics.Winner();
    if (winner == Side::None) {
        return MatchResultType::Draw;
    }
    return winner == _playerController->GetPlayer()->Side() ? MatchResultType::Win : MatchResultType::Lose;
}

engine::Routine MatchController::EndRoutine() {
    DragHandler::Instance()->SetActivityTracking(false);
    PlayerData& record = PlayerData::Instance();
    record.SetPlayedMatchCount(record.PlayedMatchCount() + 1);
    record.SetTotalPlayCount(record.TotalPlayCount() + 1);
    record.SetCurrentLeagueMatchCount(record.CurrentLeagueMatchCount() + 1);
    // Counted is kept: the result screen that follows must not show a match that a crash would take back.
    stats::PlayerStats::RequestSave();
    // Both values are kept as they stand before MatchEnded is raised, so later changes to the
    // record do not reach them.
    _prevWinCountAtCurrentLevel = record.WinCountAtCurrentLevel();
    _currentPlayerLevel = record.Level();

    // A match that a goal decided has had its celebration.
    if (_matchType == player::MatchType::Time || (_matchType == player::MatchType::ScoreAndTime && IsTimeUp())) {
        // Counted in real seconds, so the time scale cannot hold the result back.
        co_await engine::WaitForRealSeconds(GameConfig::Instance().CelebratingTime);
    } else {
        // Even without the wait, MatchEnded comes a frame later and not from within EndMatch.
        co_await engine::NextFrame();
    }

    MatchEnded().Raise(_matchStatistics);
    CameraController::Instance()->ChangeToMenuCam();
    // StartMatch took the snapshot with applyOnCompleted set to false, so its outcome takes effect
    // only here, when play is over.
    gm_client::ZanGm::LiveTune().ApplyResult();
    DragHandler::Instance()->Reset();
    // The interstitial is passed on as a callback, so it is the authorization step that leads to
    // it and not this routine directly.
    gm_client::ZanGmIDFAController::TryToInitiateAuthorization(
        /*overrideInterval=*/false, /*atStart=*/false, engine::Bind(&_afterMatch, &AfterMatch::StartInterstitial));
}

} // namespace quendrix::match
