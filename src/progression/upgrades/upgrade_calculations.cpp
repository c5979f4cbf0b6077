/*
 * Turns upgrade levels into prices and into changes of stat blocks. EffectOf is the common path:
 * it reads the tuning that UpgradeController holds, rescales it when the new system is on, and
 * multiplies it by the level. The Apply functions add the set bonus to that and write the result
 * into the block. Most fields are multiplied, so a second call on the same block compounds; start
 * again from the original stats instead.
 */
#include "progression/upgrades/upgrade_calculations.h"

#include <cmath>

#include "characters/character_stats.h"
#include "coinrush/character_stats.h"
#include "player/config/game_config.h"
#include "progression/customization/set_controller.h"
#include "progression/upgrades/upgrade_controller.h"
#include "progression/upgrades/upgrade_kinds.h"

namespace quendrix::progression {
namespace {

using player::GameConfig;

/// How many old-system levels a whole track of the new system is measured against.
constexpr float kOldLevelsOfTwoUpgrades = 20;
// Half of the value above, because the income track raises one upgrade where the others share
// their steps between two.
constexpr float kOldLevelsOfIncome = 10;
constexpr float kElevationForPower = 1.75F;
/// An opponent's agility comes from the server, and could otherwise leave no time to charge in.
constexpr float kMinChargeFactor = 0.01F;

// The kind is recognised by its address, so pass the shared constants and not a copy: a copy of
// kIncome would get the divisor of the other tracks.
float EffectOf(const UpgradeKind& kind, int level, float scaleFactor) {
    float effect = (UpgradeController::MetaData().*kind.tuning).effect;
    if (GameConfig::Instance().NewUpgradeSystemEnabled) {
        effect = UpgradeCalculations::CalculateEffectMultiplier(
            effect, &kind == &kIncome ? kOldLevelsOfIncome : kOldLevelsOfTwoUpgrades);
    }
    return UpgradeCalculations::CalculateTotalEffect(level, effect, scaleFactor);
}

// An effect of 0.3 and a bonus of 0.1 leave 0.6 of the duration. A sum of 1.2 would give -0.2 and
// is held at 0.01.
float ChargeFactor(float effect, const SetBonuses& bonuses) {
    return std::max(1 - effect - bonuses.AgilityBonus, kMinChargeFactor);
}

// `x` is the number of the step, counted from 1: step 1 costs 75 and step 2 costs 168. At 0 the
// curve is negative.
float CurvePrice(float x) {
    const float high =
        4.24573e-5F * std::pow(x, 4.0F) + 8.38431e-4F * std::pow(x, 3.0F) - 0.0683203F * std::pow(x, 2.0F);
    return std::floor(50 * (high + (2.06095F * x - 0.478426F)));
}

} // namespace

float UpgradeCalculations::CalculateUpgradePrice(int upgradeLevel, float priceFactor) {
    if (const GameConfig& config = GameConfig::Instance(); config.NewUpgradeSystemEnabled) {
        // Converted before adding 1, so the largest int cannot overflow. A negative level is
        // priced as the first step.
        const float step = std::max(static_cast<float>(upgradeLevel) + 1, 1.0F);
        // Past the last level the price stays that of the last step.
        return CurvePrice(std::min(step, static_cast<float>(config.NewUpgradeSystemMaxLevel)));
    }
    const UpgradeBasePrices& prices = UpgradeController::BasePrices();
    // With ten prices, level 12 takes the last one. An empty list makes the index -1, which the
    // list answers with 0; std::clamp would not allow such crossed bounds.
    return prices[std::min(std::max(upgradeLevel, 0), prices.Count() - 1)] * priceFactor;
}

float UpgradeCalculations::CalculateTotalEffect(int level, float effect, float scaleFactor) {
    return GameConfig::Instance().BaseUpgradeEffect * static_cast<float>(level) * effect * scaleFactor;
}

// With a multiplier of 1, a maximum of 100 and 20 old levels, each old level spans 5 new ones, so
// 0.1 becomes 0.02. A hundred such levels add up to the same 2.0 as twenty old ones.
float UpgradeCalculations::CalculateEffectMultiplier(float effect, float divideBy) {
    const GameConfig& config = GameConfig::Instance();
    return (config.NewUpgradeSystemMaxValueMultiplier * effect) /
           (static_cast<float>(config.NewUpgradeSystemMaxLevel) / divideBy);
}

// The bonus is added, not compounded: an effect of 0.2 and a bonus of 0.1 give 1.3.
float UpgradeCalculations::CalculateSpeedMultiplier(int speedLevel, float scaleFactor, float setBonus) {
    return EffectOf(kSpeed, speedLevel, scaleFactor) + 1 + setBonus;
}

void UpgradeCalculations::ApplySpeedUpgrade(characters::CharacterStats& stats, int speedLevel, float scaleFactor) {
    const float multiplier = CalculateSpeedMultiplier(speedLevel, scaleFactor, stats.SetBonuses.SpeedBonus);
    stats.BaseSpeed *= multiplier;
    stats.BoostSpeed *= multiplier;
    stats.FurySpeed *= multiplier;
}

void UpgradeCalculations::ApplyShootingPowerUpgrade(characters::CharacterStats& stats, int shootingPowerLevel,
                                                    float scaleFactor) {
    const float gain = EffectOf(kShootingPower, shootingPowerLevel, scaleFactor) + stats.SetBonuses.ShootingPowerBonus;
    stats.ShootingPower *= gain + 1;
    if (!GameConfig::Instance().SpeedBasedElevationEnabled) {
        // A gain of 0.2 multiplies the power by 1.2 but the elevation by 1.35.
        stats.ShootingElevation *= kElevationForPower * gain + 1;
    }
}

void UpgradeCalculations::ApplyStrengthUpgrade(characters::CharacterStats& stats, int strengthLevel,
                                               float scaleFactor) {
    // Assigned, not multiplied: whatever priority the block had is replaced.
    stats.TacklePriority = EffectOf(kStrength, strengthLevel, scaleFactor) + stats.SetBonuses.StrengthBonus;
}

void UpgradeCalculations::ApplyAgilityUpgrade(characters::CharacterStats& stats, int agilityLevel, float scaleFactor) {
    const float effect = EffectOf(kAgility, agilityLevel, scaleFactor);
    stats.ChargeDuration *= ChargeFactor(effect, stats.SetBonuses);
    stats.ManeuverAbility *= effect + 1;
    stats.Acceleration *= effect + 1;
}

void UpgradeCalculations::ApplySpeedUpgrade(coinrush::CharacterStats& stats, int speedLevel, float scaleFactor) {
    const float multiplier = CalculateSpeedMultiplier(speedLevel, scaleFactor, stats.SetBonuses.SpeedBonus);
    for (float& speed : stats.RunningSpeedThresholds) {
        speed *= multiplier;
    }
}

void UpgradeCalculations::ApplyAgilityUpgrade(coinrush::CharacterStats& stats, int agilityLevel, float scaleFactor) {
    const float effect = EffectOf(kAgility, agilityLevel, scaleFactor);
    const float multiplier = effect + 1 + stats.SetBonuses.AgilityBonus;
    stats.Acceleration *= multiplier;
    stats.ChargeDuration *= ChargeFactor(effect, stats.SetBonuses);
    stats.Manevuerability *= multiplier;
}

float UpgradeCalculations::ApplyIncomeUpgrade(float earnedCoin, int incomeLevel) {
    // The bonus comes from the set the player has now. With an effect of 0.2 and a bonus of 0.1,
    // 100 coins become 130.
    return earnedCoin * (EffectOf(kIncome, incomeLevel, 1) + SetController::GetPlayerSet().SetBonuses.IncomeBonus + 1);
}

} // namespace quendrix::progression
