/*
 * Reads one arbitrary text as each of the leaderboard replies and uses whatever comes out as the
 * game would. Records pass from their wire form through the mappers into game data; rankings are
 * then sorted and laid out in a league table, and rewards are merged and mapped back. The last
 * leaderboard read supplies the level and rank limits for the rankings that follow. A broken rule
 * aborts the process, which the fuzzer records as a crash.
 */
#include <cstdlib>

#include "engine/core/application.h"
#include "gm_client/wire/reward_by_rank.h"
#include "leaderboards/screens/league_table.h"
#include "leaderboards/wire/mappers.h"

namespace {

using namespace quendrix;
using namespace quendrix::leaderboards;

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

/// Lays the ranking out and replays the player's rise, as the progress panel does.
void Show(const LeaderboardData& board, LeaderboardRankingData ranking) {
    // Sorting comes first, because IndexOf below must give the player's place in the sorted order.
    LeaderboardSort::Sort(ranking.Players);
    LeaderboardParams params{.LeagueLevel = board.Level,
                             .Mode = LeaderboardModes::League,
                             .PlayerIndex = ranking.IndexOf(1),
                             .PromotionRank = board.PromotionRank,
                             .RelegationRank = board.RelegationRank};
    for (const player::PlayerProfile& profile : ranking.Players) {
        // The result is dropped; the call is there to try the function with whatever ranks and
        // counts the reply held.
        gm_client::RewardByRank(board.TotalReward.soft, board.RewardedPlayerCount, static_cast<int>(profile.Rank));
        // Blank entries will do, but there must be one per player, so that the indices into the
        // ranking also fit the table.
        params.LeaderboardEntryData.push_back(std::make_shared<LeagueEntryData>());
    }
    LeagueTable table(params);
    // A negative index means that the player is not in the ranking, which leaves nothing to move.
    if (const int now = table.PlayerIndex(); now >= 0) {
        const int before = table.IndexOfPlace(ranking.PreviousRank);
        // Moves the player to the former place and back again. After each swap the table's own
        // index must have followed, or the next move would start from the wrong row.
        table.SwapPlayerRank(now, before);
        Require(table.PlayerIndex() == before);
        table.SwapPlayerRank(before, now);
        Require(table.PlayerIndex() == now);
    }
}

void TakeRewards(const RewardCollectionDTO& collection) {
    for (const player::RewardDTO& record : collection.rewards) {
        // Validate has to pass before CustomReward is dereferenced.
        if (const auto reward = Mapped<RewardData>(record); reward.Validate()) {
            // Source and target are the same object here, so Merge must cope with reading what it
            // is changing.
            reward.CustomReward->Merge(*reward.CustomReward);
            // Takes the merged reward to its wire form and back; the id and the contents have to
            // come through unchanged.
            const auto stored = Mapped<RewardData>(Mapped<player::RewardDTO>(reward));
            Require(stored.Validate() && stored.GetId() == record.GetId() &&
                    stored.CustomReward->Enumerate() == reward.CustomReward->Enumerate());
        }
    }
}

} // namespace

// Readers pass over the members that they do not know, so one text serves as every kind of reply.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Application application(std::make_shared<engine::VirtualClock>(), 0);
    // Must precede the first Mapped call, which relies on the registered mappers.
    PopulateMappers();
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // Stays at its defaults when the text holds no leaderboards, so rankings are tried against an
    // empty board too.
    LeaderboardData board;
    for (const auto& record : LeaderboardCollectionDTO::Read(input).value_or(LeaderboardCollectionDTO()).leaderboards) {
        board = Mapped<LeaderboardData>(record);
    }
    if (const auto reply = LeaderboardRankingCollectionDTO::Read(input)) {
        for (const RankingDTO& record : reply->leaderboards) {
            Show(board, Mapped<LeaderboardRankingData>(record));
        }
    }
    if (const auto reply = IncreaseScoreResponseDTO::Read(input)) {
        for (const IncreaseScoreRankingDTO& record : reply->leaderboards) {
            Show(board, Mapped<LeaderboardRankingData>(record));
        }
    }
    // A text that is refused counts as an empty collection.
    TakeRewards(RewardCollectionDTO::Read(input).value_or(RewardCollectionDTO()));
    return 0;
}
