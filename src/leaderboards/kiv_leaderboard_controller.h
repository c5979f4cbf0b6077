#pragma once

#include <deque>
#include <memory>

#include "engine/scene/component.h"
#include "leaderboards/model/leaderboard.h"
#include "leaderboards/model/leaderboard_params.h"
#include "leaderboards/wire/kiv_gm_leaderboard.h"

namespace quendrix::leaderboards {

/// Holds the player's boards, one of each mode, and keeps their seasons and rankings in step with the server.
/// No failure reaches a caller, and no board is left waiting without a request that will answer for it.
class KivLeaderboardController : public engine::Component {
public:
    using BoardPtr = std::shared_ptr<Leaderboard>;
    template <class Record>
    using Reply = KivGmLeaderboard::Reply<Record>;
    using ListsCallback = std::function<void(std::vector<LeaderboardParams>)>;

    static constexpr const char* UpdateRankingsRoutineKey = "UpdateRankingListsRoutine";
    static constexpr const char* IncreaseScoreRoutineKey = "IncreaseScoreRoutine";

    /// The first boards have arrived.
    static engine::Event<>& Initialized();
    /// A season ran out while the game was running.
    static engine::Event<Leaderboard&>& LeaderboardExpired();
    static engine::Event<>& LeaderboardsRefreshed();
    /// The stored ids of the player's boards.
    static BoardIds LeagueIds();

    virtual void Initialize() {}
    virtual void Dispose() {}
    bool IsInitialized() const { return _isInitialized; }
    void DoAfterInitialized(std::function<void()> action) const;
    void SetLeaderboardCollection(const std::vector<LeaderboardDTO>& records);

    // Boards

    /// Null, and -1, when there is no board of that mode.
    BoardPtr GetLeaderboardByMode(LeaderboardModes mode) const;
    int GetLeaderboardIdByMode(LeaderboardModes mode) const;
    /// An id that no board has gives an empty one, which waits for a refresh and belongs to nobody.
    BoardPtr GetLeaderboardById(int id) const;
    bool ValidateLeaderboardByMode(LeaderboardModes mode) const;
    bool ValidateLeaderboardById(int id) const { return GetLeaderboardById(id)->Ready(); }

    // Requests

    /// Asks for the current season of every board, or for the player's first boards.
    void RefreshLeaderboards();
    /// Skips the boards whose ranking is fresh or on its way.
    void UpdateRankingList(const BoardIds& ids);
    /// Increases are sent one at a time, in order.
    void IncreaseScore(int delta, BoardIds ids);
    static void IncreaseScoreLocal(Leaderboard& board, int delta, std::int64_t playerId);

    // For screens

    void GetRankingListInternal(int id, Leaderboard::StateCallback callback) const;
    /// Calls back when every board has settled, so never for no ids.
    void GetRankingLists(ListsCallback callback, int scoreChange, const BoardIds& ids);
    std::vector<LeaderboardParams> GetLeaderboardPanelParams(const BoardIds& ids) const;
    /// Null when the player cannot be shown.
    virtual std::shared_ptr<LeaderboardEntryParams> GetLeaderboardEntryParam(const Leaderboard& board,
                                                                             const player::PlayerProfile& player) const;
    virtual std::uint32_t GetReward(const Leaderboard& /*board*/, int /*rank*/) const { return 0; }
    /// Where the ranks first jump, as between the leaders and those around the player; -1 when they never do.
    static int SeparationIndex(const LeaderboardRankingData& ranking);

protected:
    static void FillEntry(LeaderboardEntryParams& entry, const player::PlayerProfile& player);

private:
    struct Increase {
        int delta;
        BoardIds ids;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void InitializeLeaderboards(const std::vector<LeaderboardDTO>& records);
    /// Gives each record to the board of its mode, which is added if there is none, and stores their ids.
    void TakeDescriptions(const std::vector<LeaderboardDTO>& records);
    LeaderboardParams PanelParamsOf(const Leaderboard& board) const;

    void OnRefreshLeaderboards(const Reply<LeaderboardDTO>& records, const BoardIds& ids);
    void OnLeaderboardInitiallyExpired(int id);
    void RetryLater(int id);
    /// Takes a board that was waiting for a new season in vain.
    void GiveUpWaiting(Leaderboard& board);
    void StopRequests();

    void OnUpdateRankingList(const Reply<RankingDTO>& rankings, const BoardIds& ids) const;
    void SendNextIncrease();
    void OnIncreaseScore(const Reply<IncreaseScoreRankingDTO>& rankings, const BoardIds& ids) const;

    std::vector<BoardPtr> _leaderboards;
    std::deque<Increase> _waitingIncreases;
    bool _isInitialized = false;
};

} // namespace quendrix::leaderboards
