#include "leaderboards/model/leaderboard.h"

#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/zan_gm.h"
#include "player/config/game_config.h"

namespace quendrix::leaderboards {

using foundation::CoroutineController;
using gm_client::ZanGm;
using enum LeaderboardState;

std::string Leaderboard::RetryKey(int id) {
    return "RefreshExpiredLeaderboardRoutine" + std::to_string(id);
}

bool Leaderboard::IsExpired(engine::DateTime date) {
    return date < ZanGm::ServerTimeNow();
}

void Leaderboard::SetState(LeaderboardState state) {
    _state = state;
    _stateChanged.Raise(Data.Id, state);
    if (state != Pending) {
        for (const StateCallback& callback : std::exchange(_waiting, {})) {
            callback(state);
        }
    }
}

bool Leaderboard::Ready() const {
    return _state == Updated || _state == UpdatedWithNoChange;
}

bool Leaderboard::HasEnded() const {
    return _state == Expired || _state == WaitingIdRefresh;
}

std::string Leaderboard::ExpireLeaderboardRankingDataKey() const {
    return "ExpireLeaderboardRankingData_" + std::to_string(static_cast<std::uint32_t>(Data.Mode));
}

Leaderboard& Leaderboard::UpdateLeaderboard(LeaderboardData data) {
    CoroutineController::StopCoroutine(RetryKey(Data.Id));
    Data = std::move(data);
    RemainingSeconds = (Data.ExpiresOn - ZanGm::ServerTimeNow()).TotalSeconds();
    if (IsExpired(Data.ExpiresOn)) {
        SetState(Expired);
        _initiallyExpired.Raise(Data.Id);
    } else if (HasEnded()) {
        // An Expired board goes on too, not only one waiting for this refresh: a refresh that fails while another is
        // under way leaves its boards Expired, and when the other one brings their new seasons it stops their retries
        // (above), so nothing else would move them on.
        SetState(NotInitialized);
    }
    return *this;
}

Leaderboard& Leaderboard::UpdateRanking(LeaderboardRankingData ranking) {
    RankingData = std::move(ranking);
    SetState(Updated);
    RefreshStateInfo();
    return *this;
}

void Leaderboard::RefreshStateInfo() {
    const auto goStale = engine::Bind(this, [this] {
        if (Ready()) {
            SetState(NotUpdated);
        }
    });
    CoroutineController::DoAfterGivenTime(player::GameConfig::Instance().LeaderboardDataExpireDuration, goStale,
                                          ExpireLeaderboardRankingDataKey());
}

void Leaderboard::DoAfterUpdateTry(StateCallback callback) {
    if (_state == Pending || _state == WaitingIdRefresh) {
        _waiting.push_back(std::move(callback));
    } else {
        callback(_state);
    }
}

} // namespace quendrix::leaderboards
