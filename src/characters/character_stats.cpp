/*
 * Ties each numeric stat to its name in one table and runs both the asset description and the JSON
 * description over it. The two forms therefore cover the same stats and differ only in the case of
 * the first letter. Upgrades are applied separately, to a copy of a stat block that has already
 * been filled.
 */
#include "characters/character_stats.h"

#include <cctype>

#include "engine/assets/fields.h"
#include "engine/json/serializer.h"
#include "player/records/game_upgrades.h"
#include "progression/upgrades/upgrade_calculations.h"

namespace quendrix::characters {
namespace {

struct Stat {
    // Doubles as the key in authored assets and in JSON, so changing it breaks existing data.
    const char* name;
    float CharacterStats::*value;
};

// A new numeric stat needs a row here, or neither form will carry it.
constexpr Stat kStats[] = {
    {"BaseSpeed", &CharacterStats::BaseSpeed},
    {"BoostSpeed", &CharacterStats::BoostSpeed},
    {"FurySpeed", &CharacterStats::FurySpeed},
    {"ManeuverAbility", &CharacterStats::ManeuverAbility},
    {"Acceleration", &CharacterStats::Acceleration},
    {"ChargeDuration", &CharacterStats::ChargeDuration},
    {"MaxRotationSpeed", &CharacterStats::MaxRotationSpeed},
    {"ShootingPower", &CharacterStats::ShootingPower},
    {"ShootingElevation", &CharacterStats::ShootingElevation},
    {"SnappingAngle", &CharacterStats::SnappingAngle},
    {"SlidingPower", &CharacterStats::SlidingPower},
    {"ChasingAbility", &CharacterStats::ChasingAbility},
    {"SlidingProbability", &CharacterStats::SlidingProbability},
    {"TacklePriority", &CharacterStats::TacklePriority},
};

} // namespace

// Neither form has the set bonuses: a driver takes those from the team.
void CharacterStats::Describe(engine::Fields& fields) {
    for (const Stat& stat : kStats) {
        // Authored fields begin in lower case, unlike the server's.
        std::string name = stat.name;
        // "BaseSpeed" is looked up as "baseSpeed". Only this local copy changes, so the table
        // keeps the server's spelling.
        name.front() = static_cast<char>(std::tolower(name.front()));
        fields.Optional(name, this->*stat.value);
    }
}

void CharacterStats::DescribeJson(engine::JsonMembers& members) {
    for (const Stat& stat : kStats) {
        members.Add(stat.name, this->*stat.value);
    }
}

// Takes the stats by value: the four calls change this copy in turn, and the caller's block keeps
// its values from before the upgrades.
CharacterStats Upgraded(CharacterStats stats, const player::GameUpgrades& upgrades, float scaleFactor) {
    using progression::UpgradeCalculations;
    UpgradeCalculations::ApplySpeedUpgrade(stats, upgrades.SpeedLevel, scaleFactor);
    UpgradeCalculations::ApplyShootingPowerUpgrade(stats, upgrades.ShootingPowerLevel, scaleFactor);
    UpgradeCalculations::ApplyStrengthUpgrade(stats, upgrades.StrengthLevel, scaleFactor);
    UpgradeCalculations::ApplyAgilityUpgrade(stats, upgrades.AgilityLevel, scaleFactor);
    return stats;
}

} // namespace quendrix::characters
