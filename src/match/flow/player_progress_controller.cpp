/*
 * Turns the game controller's match events into progress steps for the ZanGm client. A new match
 * starts the step for the player's next win, and the end of the match stops that step as succeeded
 * or failed. The step's name is not stored between the two events but worked out again from
 * TotalWinCount, so both handlers must agree on when a win is counted.
 */
#include "match/flow/player_progress_controller.h"

#include <fmt/format.h>

#include "gm_client/progress/zan_gm_player_progress.h"
#include "gm_client/zan_gm.h"
#include "match/game_controller.h"
#include "match/match_statistics.h"
#include "player/player_data.h"

namespace quendrix::match {
namespace {

using gm_client::ZanGm;
using player::PlayerData;
using Progress = gm_client::ZanGmPlayerProgress;

std::string StepOfWin(int win) {
    // Pads to at least two digits: 3 gives L03 and 120 gives L120.
    return fmt::format("L{:02}", win);
}

} // namespace

void PlayerProgressController::Initialize() {
    RegisterEvents();
    // Listening has begun before the settings are known, so a match that starts in the meantime is
    // still handled.
    ZanGm::DoAfterInitialized(engine::Bind(this, [this] {
        if (!ZanGm::GameSettings().trackProgress) {
            UnregisterFromEvents();
        }
    }));
}

void PlayerProgressController::RegisterEvents() {
    GameController::Instance()->NewMatchStarted().Subscribe(this, &PlayerProgressController::OnNewMatchStarted);
    GameController::Instance()->MatchFinished().Subscribe(this, &PlayerProgressController::OnMatchFinished);
}

void PlayerProgressController::UnregisterFromEvents() {
    GameController::Instance()->NewMatchStarted().Unsubscribe(this, &PlayerProgressController::OnNewMatchStarted);
    GameController::Instance()->MatchFinished().Unsubscribe(this, &PlayerProgressController::OnMatchFinished);
}

void PlayerProgressController::StartGameStartProgress() {
    if (!PlayerData::GameStartTracked()) {
        ZanGm::PlayerProgress().StartProgress(Progress::kGameStartStep);
    }
}

void PlayerProgressController::OnNewMatchStarted() {
    if (!PlayerData::GameStartTracked()) {
        PlayerData::SetGameStartTracked(true);
        ZanGm::PlayerProgress().StopProgress(Progress::kGameStartStep, Progress::kSucceeded);
    }
    ZanGm::PlayerProgress().StartProgress(StepOfWin(PlayerData::Instance().TotalWinCount() + 1));
}

void PlayerProgressController::OnMatchFinished(const MatchStatistics& statistics) {
    // A win has been counted by now.
    const int wins = PlayerData::Instance().TotalWinCount();
    // With 4 wins the match began as L05. A win makes the count 5, so it names L05 directly; any
    // other result leaves it at 4, and wins + 1 names the same step.
    if (statistics.MatchResult == MatchResultType::Win) {
        ZanGm::PlayerProgress().StopProgress(StepOfWin(wins), Progress::kSucceeded);
    } else {
        ZanGm::PlayerProgress().StopProgress(StepOfWin(wins + 1), Progress::kFailed);
    }
}

} // namespace quendrix::match
