/*
 * Loads a character's authored stats and rejects those the movement code cannot work with, and
 * makes copies of stats without their set bonuses.
 */
#include "coinrush/character_stats.h"

#include "engine/assets/fields.h"

namespace quendrix::coinrush {

CharacterStats CharacterStats::WithoutSetBonuses(const CharacterStats& stats) {
    CharacterStats copy = stats;
    copy.SetBonuses = {};
    return copy;
}

void CharacterStats::Describe(engine::Fields& fields) {
    fields.Required("manevuerability", Manevuerability);
    fields.Required("maxRotationSpeed", MaxRotationSpeed);
    fields.Required("acceleration", Acceleration);
    fields.Optional("reachingDistance", ReachingDistance);
    fields.Required("chargeDuration", ChargeDuration);
    fields.Required("runningSpeedThresholds", RunningSpeedThresholds);
    // The list is indexed by speed level 0 to 2, so it needs exactly three entries.
    if (RunningSpeedThresholds.size() != 3) {
        fields.Fail("runningSpeedThresholds needs the running, charged and raging speeds");
    }
    // The negated comparison also catches NaN, which a test for `<= 0` would let through.
    if (!(Acceleration > 0) || !(ChargeDuration > 0)) {
        fields.Fail("acceleration and chargeDuration must be above 0");
    }
}

} // namespace quendrix::coinrush
