#pragma once

#include <type_traits>
#include <vector>

#include "player/records/game_upgrades.h"
#include "progression/upgrades/upgradable.h"
#include "progression/upgrades/upgrade_data.h"
#include "progression/upgrades/upgrade_tuning.h"

namespace quendrix::progression {

/// Sells the five upgrade levels: one by one in the old system, on three tracks in the new one.
class UpgradeController {
public:
    using GameUpgrades = player::GameUpgrades;

    /// Call once the remote settings are in.
    static void Initialize();
    /// Reads the tuning again. A text that cannot be parsed gives way to the built-in one.
    static void PopulateMetaData();
    static bool Initialized();
    /// Of the system that is on.
    static int LevelRequirement();
    /// The player's level is high enough. No event marks the change.
    static bool Enabled();

    /// All zero, and empty, before `Initialize`.
    static const UpgradesMetaData& MetaData();
    static const UpgradeBasePrices& BasePrices();
    /// Of the old system.
    static int MaxUpgradeLevel() { return BasePrices().Count(); }
    /// All zero unless `Enabled`.
    static GameUpgrades GetPlayerUpgrades();

    /// With the offer before and after, for a step that was paid with coins.
    static engine::Event<const UpgradeData&, const UpgradeData&>& OnUpgraded();

    // The old system: speed, shooting power, agility, strength, income

    static std::vector<UpgradeData> Enumerate(const GameUpgrades& upgrades);
    /// The offers show their price, but take no coins.
    static std::vector<UpgradeData> EnumerateFree(const GameUpgrades& upgrades);
    /// Without income.
    static std::vector<UpgradeData> EnumerateForProfile(const GameUpgrades& upgrades);

    // The new system: speed with agility, shooting power with strength, income

    /// `free` makes every offer a rewarded step.
    static std::vector<UpgradeData> EnumerateNewUpgrades(const GameUpgrades& upgrades, bool free);
    /// Without income.
    static std::vector<UpgradeData> EnumerateNewUpgradesForProfile(const GameUpgrades& upgrades, bool free);
    /// The player cannot pay, or the step falls on the interval.
    static bool CheckIsNextUpgradeShouldBeRewarded(float price, int level);

    template <class T>
    static Upgradable<T, GameUpgrades> CreateUpgradableStats(
        const T& stats, const GameUpgrades& upgrades, std::type_identity_t<UpgradeHandler<T, GameUpgrades>> handler) {
        return {stats, upgrades, std::move(handler)};
    }
};

} // namespace quendrix::progression
