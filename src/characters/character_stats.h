#pragma once

#include "progression/customization/customizations_set.h"

namespace quendrix::engine {
class Fields;
class JsonMembers;
} // namespace quendrix::engine
namespace quendrix::player {
struct GameUpgrades;
}

namespace quendrix::characters {

/// What a footballer of a match can do. The server's stat texts use these very names as their keys.
struct CharacterStats {
    /// Top speeds at the boost levels 0, 1 and 2, in units a second.
    float BaseSpeed = 0;
    float BoostSpeed = 0;
    float FurySpeed = 0;
    /// A physics step turns the character by this times the angle still to go, divided by its speed.
    float ManeuverAbility = 0;
    float Acceleration = 0;
    /// Seconds of running until the charge is full.
    float ChargeDuration = 0;
    /// Degrees in one physics step.
    float MaxRotationSpeed = 0;
    float ShootingPower = 0;
    float ShootingElevation = 0;
    /// How many degrees off its facing the character can still catch the ball.
    float SnappingAngle = 0;
    float SlidingPower = 0;
    /// For bots: seconds of look-ahead, and a percentage.
    float ChasingAbility = 0;
    float SlidingProbability = 0;
    float TacklePriority = 0;
    progression::SetBonuses SetBonuses;

    void Describe(engine::Fields& fields);
    void DescribeJson(engine::JsonMembers& members);
    bool operator==(const CharacterStats&) const = default;
};

/// The block after its speed, power, strength and agility upgrades, whose effect `scaleFactor` scales.
CharacterStats Upgraded(CharacterStats stats, const player::GameUpgrades& upgrades, float scaleFactor);

} // namespace quendrix::characters
