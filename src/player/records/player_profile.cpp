/*
 * Maps profiles and their worn items to JSON, while SetData fills the ranking fields, which
 * DescribeJson skips.
 */
#include "player/records/player_profile.h"

#include "engine/json/serializer.h"

namespace quendrix::player {

void Item::DescribeJson(engine::JsonMembers& members) {
    members.Add("type", type);
    members.Add("id", id);
}

void PlayerProfile::SetData(std::int64_t id, std::uint32_t rank, std::uint32_t score) {
    PlayerID = id;
    Rank = rank;
    Score = score;
}

void PlayerProfile::DescribeJson(engine::JsonMembers& members) {
    members.Add("region", region);
    members.Add("playerName", playerName);
    members.Add("playerLevel", playerLevel);
    members.Add("items", items);
    members.Add("upg", upg);
    // The key differs from the member's name, so renaming the member must leave this text alone.
    members.Add("_playerTournamentTeam", PlayerTournamentTeam);
}

} // namespace quendrix::player
