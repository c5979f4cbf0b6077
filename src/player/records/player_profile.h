#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/records/game_upgrades.h"
#include "player/records/item_data.h"

namespace quendrix::player {

/// An item that a player wears.
struct Item {
    CustomizationTypes type = CustomizationTypes::Hat;
    int id = 0;

    void DescribeJson(engine::JsonMembers& members);
    bool operator==(const Item&) const = default;
};

/// What other players see of a player on a leaderboard.
struct PlayerProfile {
    /// These three come from the ranking entry and are not in the profile's JSON.
    std::int64_t PlayerID = 0;
    std::uint32_t Rank = 0;
    std::uint32_t Score = 0;

    std::string playerName;
    std::string region;
    int playerLevel = 0;
    /// Readers go by position: the hat, then the jersey.
    std::vector<Item> items;
    GameUpgrades upg;
    std::string PlayerTournamentTeam;

    void SetData(std::int64_t id, std::uint32_t rank, std::uint32_t score);

    void DescribeJson(engine::JsonMembers& members);
    bool operator==(const PlayerProfile&) const = default;
};

} // namespace quendrix::player
