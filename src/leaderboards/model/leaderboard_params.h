#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "leaderboards/model/leaderboard_data.h"

namespace quendrix::leaderboards {

/// One row of a board's screen.
struct LeaderboardEntryParams {
    virtual ~LeaderboardEntryParams() = default;

    std::int64_t PlayerId = 0;
    std::string PlayerName;
    std::uint32_t PlayerRank = 0;
    float PlayerScore = 0;
};

/// The game's row.
struct LeagueEntryData final : LeaderboardEntryParams {
    /// Of the player's region, and of the tournament team.
    engine::SpritePtr CountryFlag;
    engine::SpritePtr TeamFlag;
    /// In coins.
    float RankReward = 0;
    int PlayerLevel = 0;
    int HatId = 0;
    int UniformId = 0;
    player::GameUpgrades Upgrades;
};

/// What a screen is given of one board. Unless it is `Ready`, only its mode is filled in.
struct LeaderboardParams {
    std::uint32_t LeagueLevel = 0;
    bool Ready = false;
    LeaderboardModes Mode = LeaderboardModes::General;
    engine::DateTime ExpireDateTime;
    std::vector<std::shared_ptr<LeaderboardEntryParams>> LeaderboardEntryData;
    /// Among the entries; -1 when the player is not one of them.
    int PlayerIndex = 0;
    int PlayerPreviousRank = 0;
    int PromotionRank = 0;
    int RelegationRank = 0;
};

} // namespace quendrix::leaderboards
