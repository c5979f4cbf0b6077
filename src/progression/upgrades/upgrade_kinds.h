#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "player/records/game_upgrades.h"
#include "player/stat_keys.h"
#include "progression/upgrades/upgrade_tuning.h"

namespace quendrix::progression {

/// Where one of the five upgrades is found in each record that lists them all.
struct UpgradeKind {
    const char* id;
    int player::GameUpgrades::*level;
    UpgradeMetaDataEntry UpgradesMetaData::*tuning;
    stats::StoredKey<stats::IntStat> stat;
    /// How many levels of the new system stand for one of the old.
    int newLevelsForOne;
};

inline constexpr UpgradeKind kSpeed{"Speed", &player::GameUpgrades::SpeedLevel, &UpgradesMetaData::speed,
                                    player::StatKeys::SpeedUpgradeLevel, 5};
inline constexpr UpgradeKind kShootingPower{"ShootingPower", &player::GameUpgrades::ShootingPowerLevel,
                                            &UpgradesMetaData::shootingPower,
                                            player::StatKeys::ShootingPowerUpgradeLevel, 5};
inline constexpr UpgradeKind kAgility{"Agility", &player::GameUpgrades::AgilityLevel, &UpgradesMetaData::agility,
                                      player::StatKeys::AgilityUpgradeLevel, 5};
inline constexpr UpgradeKind kStrength{"Strength", &player::GameUpgrades::StrengthLevel, &UpgradesMetaData::strength,
                                       player::StatKeys::StrengthUpgradeLevel, 5};
inline constexpr UpgradeKind kIncome{"Income", &player::GameUpgrades::IncomeLevel, &UpgradesMetaData::income,
                                     player::StatKeys::IncomeUpgradeLevel, 10};
inline constexpr std::array kUpgradeKinds{&kSpeed, &kShootingPower, &kAgility, &kStrength, &kIncome};

/// Levels also come from other players, so sums and products of them may not fit.
constexpr int SaturatedLevel(std::int64_t level) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(level, Limits::min(), Limits::max()));
}

} // namespace quendrix::progression
