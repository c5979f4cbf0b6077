/*
 * Looks players up in a ranking by id, and reorders them by score while the rank numbers keep
 * their places.
 */
#include "leaderboards/model/leaderboard_data.h"

#include <algorithm>

#include "engine/json/serializer.h"

namespace quendrix::leaderboards {

using player::PlayerProfile;

void TotalReward::DescribeJson(engine::JsonMembers& members) {
    members.Add("soft", soft);
}

int LeaderboardRankingData::IndexOf(std::int64_t playerId) const {
    const auto found = std::ranges::find(Players, playerId, &PlayerProfile::PlayerID);
    return found == Players.end() ? -1 : static_cast<int>(found - Players.begin());
}

void LeaderboardSort::Sort(std::vector<PlayerProfile>& players) {
    // Copied out first, because the sort moves whole profiles, ranks included. Scores 5 and 9 at
    // ranks 1 and 2 end as 9 at rank 1 and 5 at rank 2.
    std::vector<std::uint32_t> ranks;
    std::ranges::transform(players, std::back_inserter(ranks), &PlayerProfile::Rank);
    std::ranges::stable_sort(players, std::greater(), &PlayerProfile::Score);
    for (std::size_t index = 0; index < players.size(); ++index) {
        players[index].Rank = ranks[index];
    }
}

} // namespace quendrix::leaderboards
