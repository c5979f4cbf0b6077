#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "leaderboards/model/leaderboard_data.h"

namespace quendrix::leaderboards {

enum class LeaderboardState {
    /// No ranking of this season has been asked for.
    NotInitialized,
    /// The ranking is missing or stale.
    NotUpdated,
    Updated,
    /// A score increase brought no ranking, so the old one stands.
    UpdatedWithNoChange,
    /// A ranking or a score increase is under way.
    Pending,
    /// The season has ended.
    Expired,
    /// The season has ended, and the next has been asked for.
    WaitingIdRefresh,
};

/// The board of one mode, through all its seasons. `KivLeaderboardController` moves it between its states.
class Leaderboard final : public engine::Tracked {
public:
    using StateCallback = std::function<void(LeaderboardState)>;

    /// Names the wait after which the ended board of that id is asked for again.
    static std::string RetryKey(int id);
    /// By the server's clock.
    static bool IsExpired(engine::DateTime date);

    /// With the board's id. Raised by every `SetState`, even to the same state.
    engine::Event<int, LeaderboardState>& StateChanged() { return _stateChanged; }
    /// With the id of a season that had ended already when it was described.
    engine::Event<int>& InitiallyExpired() { return _initiallyExpired; }

    LeaderboardState State() const { return _state; }
    void SetState(LeaderboardState state);
    /// Its ranking is fit to show.
    bool Ready() const;
    /// It is in one of the two states of an ended season.
    bool HasEnded() const;

    int LeaderboardId() const { return Data.Id; }
    int PlayerPreviousRank() const { return RankingData ? RankingData->PreviousRank : 0; }
    /// -1 also without a ranking.
    int GetPlayerIndexById(std::int64_t id) const { return RankingData ? RankingData->IndexOf(id) : -1; }
    std::string ExpireLeaderboardRankingDataKey() const;

    Leaderboard& UpdateLeaderboard(LeaderboardData data);
    Leaderboard& UpdateRanking(LeaderboardRankingData ranking);
    /// Lets the ranking go stale a minute from now, unless such a minute is running already.
    void RefreshStateInfo();
    /// Calls back once no request is under way for this board, which may be now.
    void DoAfterUpdateTry(StateCallback callback);

    LeaderboardData Data;
    std::optional<LeaderboardRankingData> RankingData;
    /// Until the season ends; it goes on below zero.
    double RemainingSeconds = 0;

private:
    engine::Event<int, LeaderboardState> _stateChanged;
    engine::Event<int> _initiallyExpired;
    LeaderboardState _state = LeaderboardState::NotInitialized;
    std::vector<StateCallback> _waiting;
};

} // namespace quendrix::leaderboards
