#pragma once

namespace quendrix::characters {
struct CharacterStats;
}
namespace quendrix::coinrush {
struct CharacterStats;
}

namespace quendrix::progression {

/// What upgrades cost and what they do, in whichever system is on.
class UpgradeCalculations {
public:
    /// Of the step after `upgradeLevel`. The new system ignores the factor.
    static float CalculateUpgradePrice(int upgradeLevel, float priceFactor);
    static float CalculateTotalEffect(int level, float effect, float scaleFactor);
    /// An old-system effect for each level, spread over the new system's many more.
    static float CalculateEffectMultiplier(float effect, float divideBy);
    static float CalculateSpeedMultiplier(int speedLevel, float scaleFactor, float setBonus);

    /// Each changes the block in place, counting the block's own set bonuses.
    static void ApplySpeedUpgrade(characters::CharacterStats& stats, int speedLevel, float scaleFactor);
    static void ApplyShootingPowerUpgrade(characters::CharacterStats& stats, int shootingPowerLevel, float scaleFactor);
    static void ApplyStrengthUpgrade(characters::CharacterStats& stats, int strengthLevel, float scaleFactor);
    static void ApplyAgilityUpgrade(characters::CharacterStats& stats, int agilityLevel, float scaleFactor);
    static void ApplySpeedUpgrade(coinrush::CharacterStats& stats, int speedLevel, float scaleFactor);
    static void ApplyAgilityUpgrade(coinrush::CharacterStats& stats, int agilityLevel, float scaleFactor);

    /// Counts the bonus of the player's set too.
    static float ApplyIncomeUpgrade(float earnedCoin, int incomeLevel);
};

} // namespace quendrix::progression
