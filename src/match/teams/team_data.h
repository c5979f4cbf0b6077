#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/template.h"
#include "player/records/game_upgrades.h"
#include "progression/customization/customizations_set.h"

namespace quendrix::match {

/// One side of a match: who it is, how strong it is and how it looks. Characters whose records are equal are
/// team-mates. The items belong to the catalogue, and last as long as the application.
struct TeamData {
    std::string Name;
    int Level = 0;
    /// In the league, from 1; 0 for none.
    int Rank = 0;
    /// Only of an opponent from the ranking.
    std::int64_t PlayerId = 0;
    /// A country code, or "NaN".
    std::string Nationality;
    std::string TournamentTeam;
    player::GameUpgrades TeamUpgrades;
    /// Its root carries a `PlayerBodyBehaviour`.
    engine::Template PlayerBodyTemplate;
    const progression::UniformItemData* UniformData = nullptr;
    const progression::HatItemData* HatData = nullptr;
    progression::CustomizationsSet EquippedSet;
    bool IsLeaderboardPlayer = false;

    bool operator==(const TeamData&) const = default;
};

} // namespace quendrix::match
