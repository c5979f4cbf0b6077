/*
 * Listens to the result panel and to finished ads to decide whether the current streak is lost.
 * After a match that was not won, PutAtStake arms the Continue and Home buttons and, if a rematch
 * is offered, the end of an ad as well. A click on either button or the expiry of the offer resets
 * the streak, while a finished rewarded video takes the subscriptions away so that the streak
 * survives.
 */
#include "match/flow/win_streak.h"

#include "ads/zan_ad.h"
#include "engine/core/log.h"
#include "match/game_controller.h"
#include "player/player_data.h"
#include "screens/result/game_over_panel.h"

namespace quendrix::match {
namespace {

using screens::GameOverPanel;

void ResetWinStreak() {
    player::PlayerData::Instance().SetCurrentWinStreak(0);
    player::PlayerData::Instance().SetQuestWinStreak(0);
    // Raised last, so that listeners find both counters at 0.
    GameController::Instance()->StreakLost().Raise();
}

} // namespace

void WinStreak::WatchRematchOffer() {
    GameOverPanel::RematchOptionsExpired().Subscribe(this, &WinStreak::OnRematchOptionsExpired);
}

void WinStreak::PutAtStake(bool offersRematch) {
    if (offersRematch) {
        WatchRematchOffer();
        ads::ZanAd::AdFinished().Subscribe(this, &WinStreak::RewardedVideoWatchedForStreak);
    }
    GameOverPanel::ContinueButtonClicked().Subscribe(this, &WinStreak::ResetStreakOnContinue);
    GameOverPanel::HomeButtonClicked().Subscribe(this, &WinStreak::ResetStreakOnGameOverPanelClose);
}

void WinStreak::ResetStreakOnGameOverPanelClose() {
    // Both buttons are dropped before the reset, so a later click does not raise StreakLost again
    // for the same match.
    ForgetPanelButtons();
    ResetWinStreak();
}

void WinStreak::ResetStreakOnContinue() {
    try {
        // A std::exception that reaches this handler is logged and goes no further.
        ResetStreakOnGameOverPanelClose();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("CRASH!!!! ") + error.what());
    }
}

void WinStreak::OnRematchOptionsExpired() {
    GameOverPanel::RematchOptionsExpired().Unsubscribe(this, &WinStreak::OnRematchOptionsExpired);
    ResetStreakOnGameOverPanelClose();
}

void WinStreak::RewardedVideoWatchedForStreak(foundation::AdFormat format, ads::AdUserResult /*result*/) {
    // Other ad formats leave the streak at stake and this handler subscribed.
    if (format == foundation::AdFormat::RewardedVideo) {
        GameOverPanel::RematchOptionsExpired().Unsubscribe(this, &WinStreak::OnRematchOptionsExpired);
        ads::ZanAd::AdFinished().Unsubscribe(this, &WinStreak::RewardedVideoWatchedForStreak);
        ForgetPanelButtons();
    }
}

void WinStreak::ForgetPanelButtons() {
    GameOverPanel::ContinueButtonClicked().Unsubscribe(this, &WinStreak::ResetStreakOnContinue);
    GameOverPanel::HomeButtonClicked().Unsubscribe(this, &WinStreak::ResetStreakOnGameOverPanelClose);
}

} // namespace quendrix::match
