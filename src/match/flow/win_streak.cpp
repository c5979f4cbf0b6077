#include "match/flow/win_streak.h"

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
    GameController::Instance()->StreakLost().Raise();
}

} // namespace

void WinStreak::WatchRematchOffer() {
    GameOverPanel::RematchOptionsExpired().Subscribe(this, &WinStreak::OnRematchOptionsExpired);
}

void WinStreak::PutAtStake(bool offersRematch) {
    if (offersRematch) {
        WatchRematchOffer();
    }
    GameOverPanel::ContinueButtonClicked().Subscribe(this, &WinStreak::ResetStreakOnContinue);
    GameOverPanel::HomeButtonClicked().Subscribe(this, &WinStreak::ResetStreakOnGameOverPanelClose);
}

void WinStreak::ResetStreakOnGameOverPanelClose() {
    ForgetPanelButtons();
    ResetWinStreak();
}

void WinStreak::ResetStreakOnContinue() {
    try {
        ResetStreakOnGameOverPanelClose();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("CRASH!!!! ") + error.what());
    }
}

void WinStreak::OnRematchOptionsExpired() {
    GameOverPanel::RematchOptionsExpired().Unsubscribe(this, &WinStreak::OnRematchOptionsExpired);
    ResetStreakOnGameOverPanelClose();
}

void WinStreak::ForgetPanelButtons() {
    GameOverPanel::ContinueButtonClicked().Unsubscribe(this, &WinStreak::ResetStreakOnContinue);
    GameOverPanel::HomeButtonClicked().Unsubscribe(this, &WinStreak::ResetStreakOnGameOverPanelClose);
}

} // namespace quendrix::match
