/*
 * Leads from the final whistle to the result panel. It waits for an interstitial to end, fail or
 * run out of time, pays the coins of a win, then queues the quest, League and result panels and
 * starts the chain. Two flags keep this to a single pass: `_waitingAd` lets one of the competing
 * callbacks open the panels, and `_finished` lets one of them start the chain. Quest progress has
 * to be noted before the match, as the quest panel is given those earlier values.
 */
#include "match/play/after_match.h"

#include "ads/zan_ad.h"
#include "ads/zan_ad_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "leaderboards/leaderboard_controller.h"
#include "leaderboards/screens/leaderboard_progress_panel.h"
#include "match/flow/panel_chains.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/quests/quest_controller.h"
#include "screens/quests/quest_panel.h"
#include "screens/result/game_over_panel.h"

namespace quendrix::match {
namespace {

using ads::ZanAd;
using foundation::AdFormat;
using foundation::CoroutineController;
using leaderboards::LeaderboardController;
using leaderboards::LeaderboardModes;
using navigation::ContentTypes;

constexpr const char* kWaitForInterstitialKey = "WaitForInterstitial";
constexpr float kInterstitialStartLimit = 5;
constexpr float kLeagueAnswerLimit = 15;

} // namespace

// The progress is copied as plain numbers, so what the match adds later doesn't alter the starting
// point. Clearing first keeps a second call from appending to an older list.
void AfterMatch::NoteQuestProgress() {
    _currentQuestProgresses.clear();
    for (const auto& quest : progression::QuestController::Instance()->CurrentDailyQuestProgresses()) {
        _currentQuestProgresses.push_back(quest->DisplayProgress());
    }
}

void AfterMatch::StartInterstitial() {
    CoroutineController::DoAfterGivenTime(kInterstitialStartLimit, engine::Bind(this, &AfterMatch::OnAdNeverStarted),
                                          kWaitForInterstitialKey);
    ZanAd::AdStarted().Subscribe(this, &AfterMatch::OnAdStarted);
    GameController::FocusStateChanged().Subscribe(this, &AfterMatch::OnFocusStateChanged);
    GameController::PauseStateChanged().Subscribe(this, &AfterMatch::OnPauseStateChanged);
    // The flag goes up before the advert is requested, because `OpenEndGamePanels` returns at once
    // without it, and a refused request calls that in the same breath.
    _waitingAd = true;
    if (ads::ZanAdController::Instance()->StartInterstitial() != ads::StartInterstitialResult::AdStarted) {
        OpenEndGamePanels(/*recovered=*/false);
    }
}

// Once the interstitial has begun, the five-second limit is cancelled so that it can't open the
// panels over a longer advert. From here the advert's end or the player's return leads on. Other
// formats are ignored.
void AfterMatch::OnAdStarted(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        ZanAd::AdStarted().Unsubscribe(this, &AfterMatch::OnAdStarted);
        ZanAd::AdFinished().Subscribe(this, &AfterMatch::OnAdFinished);
        CoroutineController::StopCoroutine(kWaitForInterstitialKey);
    }
}

void AfterMatch::OnAdFinished(AdFormat format, ads::AdUserResult /*result*/) {
    if (format == AdFormat::Interstitial) {
        OpenEndGamePanels(/*recovered=*/false);
    }
}

// Time running out counts only while the in-game panel is the active one. Otherwise nothing is
// opened here, and the wait stays on for the remaining callbacks.
void AfterMatch::OnAdNeverStarted() {
    if (const auto panels = navigation::Nav::Panel();
        panels && panels->CompareActiveContentType(ContentTypes::InGamePanel)) {
        OpenEndGamePanels(/*recovered=*/true);
    }
}

// Losing focus changes nothing; regaining it ends the wait. Resuming from a pause arrives here
// too, as `true`.
void AfterMatch::OnFocusStateChanged(bool hasFocus) {
    if (hasFocus) {
        OpenEndGamePanels(/*recovered=*/true);
    }
}

// Closes every way on, whichever one was taken, including the end-of-advert handler that is added
// only after a start.
void AfterMatch::StopWaiting() {
    _waitingAd = false;
    CoroutineController::StopCoroutine(kWaitForInterstitialKey);
    ZanAd::AdStarted().Unsubscribe(this, &AfterMatch::OnAdStarted);
    ZanAd::AdFinished().Unsubscribe(this, &AfterMatch::OnAdFinished);
    GameController::FocusStateChanged().Unsubscribe(this, &AfterMatch::OnFocusStateChanged);
    GameController::PauseStateChanged().Unsubscribe(this, &AfterMatch::OnPauseStateChanged);
}

// The first caller wins. If the advert's end arrives and focus returns just after, the second call
// finds the flag down, so the coins are added once and the panels are queued once.
void AfterMatch::OpenEndGamePanels(bool recovered) {
    if (!_waitingAd) {
        return;
    }
    StopWaiting();

    GameController& game = *GameController::Instance();
    if (_match.MatchStatistics().Winner() == Side::Home) {
        // The level has risen by now, so the win that completes a level pays at the new one.
        _earnedCoin = GameController::CalculateCoinRewardForWin(player::PlayerData::Instance().Level());
        game.AddCoin(_earnedCoin);
    }
    if (recovered) {
        game.FireAdRecoveryEvent();
    }
    // The quest panel is registered before the League is asked, because that step may finish at
    // once and start the chain.
    RegisterQuestPanel();
    AwaitLeague();
}

void AfterMatch::RegisterQuestPanel() const {
    const auto& quests = progression::QuestController::Instance()->CurrenDailyQuest();
    if (player::GameConfig::Instance().QuestsEnabled && quests && quests->UnclaimedRewardCount() > 0) {
        MatchEndPanelController::Instance().Register(std::make_shared<screens::QuestPanelParams>(
            _currentQuestProgresses, _earnedCoin, _match.PrevWinCount(), _match.CurrentPlayerLevel()));
    }
}

// The result is due at the League's answer or after 15 seconds, whichever comes first. An answer
// at 3 seconds finishes there, and the timer's later call does nothing. An answer at 20 seconds
// finds the chain started, so no League panel is added.
void AfterMatch::AwaitLeague() {
    const auto league = LeaderboardController::Instance()->GetLeaderboardByMode(LeaderboardModes::League);
    if (!league || !LeaderboardController::LeaderboardEnabled() ||
        !player::GameConfig::Instance().LeaderboardProgressPopupEnabled) {
        Finish();
        return;
    }
    CoroutineController::DoAfterGivenTime(kLeagueAnswerLimit, engine::Bind(this, &AfterMatch::Finish));
    league->DoAfterUpdateTry(engine::Bind(this, [this](leaderboards::LeaderboardState state) {
        if (!_finished && state == leaderboards::LeaderboardState::Updated) {
            RegisterLeaguePanel();
        }
        Finish();
    }));
}

void AfterMatch::RegisterLeaguePanel() const {
    const LeaderboardController& boards = *LeaderboardController::Instance();
    if (boards.IsPlayerRankIncreased()) {
        // One leaderboard id is asked for, and `front()` takes its parameters.
        MatchEndPanelController::Instance().Register(std::make_shared<leaderboards::LeaderboardProgressPanelParams>(
            boards.GetLeaderboardPanelParams({boards.GetLeaderboardIdByMode(LeaderboardModes::League)}).front()));
    }
}

// Both the timer and the League's answer can end here, so the exchange turns every call after the
// first away.
void AfterMatch::Finish() {
    if (std::exchange(_finished, true)) {
        return;
    }
    const MatchStatistics& statistics = _match.MatchStatistics();
    const char* panel = player::GameConfig::Instance().TapTimingGameOverEnabled ? ContentTypes::TapTimingGameOverPanel
                                                                                : ContentTypes::GameOverPanel;
    const float earnedCoin = statistics.MatchResult == MatchResultType::Win ? _earnedCoin : 0;
    MatchEndPanelController& chain = MatchEndPanelController::Instance();
    // The result is registered last and the chain started after it, so the quest and League
    // panels, if there are any, are already in the queue.
    chain.Register(std::make_shared<screens::GameOverPanelParams>(panel, statistics, _match.PrevWinCount(),
                                                                  _match.CurrentPlayerLevel(), earnedCoin, 0));
    chain.Start();
}

} // namespace quendrix::match
