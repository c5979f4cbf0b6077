#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/values/date_time.h"
#include "player/records/player_profile.h"

namespace quendrix::leaderboards {

/// A server may send a mode that has no name here.
enum class LeaderboardModes : std::uint32_t { General = 0, Regional = 1, League = 2 };

using BoardIds = std::vector<int>;

struct TotalReward {
    /// The coins that are shared out by rank.
    int soft = 0;

    void DescribeJson(engine::JsonMembers& members);
};

/// One season of one board.
struct LeaderboardData {
    int Id = 0;
    engine::DateTime ExpiresOn;
    std::uint32_t Level = 0;
    std::uint32_t GameId = 0;
    LeaderboardModes Mode = LeaderboardModes::General;
    /// "NaN" when it has none.
    std::string Region;
    leaderboards::TotalReward TotalReward;
    int RewardedPlayerCount = 0;
    int PromotionRank = 0;
    int RelegationRank = 0;
};

struct LeaderboardRankingData {
    int Id = 0;
    /// In rank order. Those whose data could not be read are left out.
    std::vector<player::PlayerProfile> Players;
    /// The player's rank before the last score increase.
    int PreviousRank = 0;

    /// -1 for someone who is not ranked.
    int IndexOf(std::int64_t playerId) const;
};

class LeaderboardSort {
public:
    /// Highest score first, and equal scores in their old order. Ranks stay with the positions.
    static void Sort(std::vector<player::PlayerProfile>& players);
};

} // namespace quendrix::leaderboards
