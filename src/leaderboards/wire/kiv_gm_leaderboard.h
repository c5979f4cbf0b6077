#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "leaderboards/wire/leaderboard_records.h"

namespace quendrix::engine {
class Json;
}

namespace quendrix::leaderboards {

/// The three calls to the leaderboard server, and what the start-up reply says of boards and rewards.
///
/// Each call sends its request at once, and gives a routine that waits for the reply and then calls back exactly once:
/// with the records, or with none after any failure. Stopping that routine loses the reply, but never a score.
class KivGmLeaderboard final : public engine::Tracked {
public:
    template <class Record>
    using Reply = std::optional<std::vector<Record>>;
    template <class Record>
    using Callback = std::function<void(const Reply<Record>&)>;
    /// A score increase that failed on its way.
    using WebRequestCache = engine::HttpRequest;

    static constexpr const char* Seperator = ",";

    /// Takes the start-up reply, now or when it comes.
    KivGmLeaderboard();

    /// The start-up reply carried boards. A player who has none yet gets them from a refresh instead.
    static engine::Event<const LeaderboardCollectionDTO&>& Initialized();
    void DoAfterInitialized(std::function<void(const LeaderboardCollectionDTO&)> action);

    /// Also takes in the rewards of the reply.
    static engine::Routine RefreshLeaderboardData(Callback<LeaderboardDTO> onRefresh, const BoardIds& ids);
    static engine::Routine GetRankingList(Callback<RankingDTO> onDataLoad, const BoardIds& ids);
    /// One that fails on its way is resent for as long as the game runs; one that is made offline is dropped.
    engine::Routine IncreaseScore(Callback<IncreaseScoreRankingDTO> onRankChange, int deltaScore, const BoardIds& ids);

    /// "3,17,42"
    static std::string GetUpdateIdRequest(const BoardIds& ids);

private:
    void Initialize(const engine::Json& parameters);
    engine::Routine EmptyNonSentRequests();
    void ResendOldest();

    std::optional<LeaderboardCollectionDTO> _collection;
    std::deque<WebRequestCache> _nonSentRequests;
    bool _isResending = false;
};

} // namespace quendrix::leaderboards
