#pragma once

#include <vector>

#include "progression/customization/customizations_set.h"

namespace quendrix::engine {
class Fields;
}

namespace quendrix::coinrush {

/// What a character of a CoinRush run can do.
struct CharacterStats {
    /// A physics step turns the character by this times the angle still to go, divided by its speed.
    float Manevuerability = 0;
    /// Degrees in one physics step.
    float MaxRotationSpeed = 0;
    /// Speed gained in a second of running; a halt loses ten times as much.
    float Acceleration = 0;
    /// How near a bot must come to a waypoint.
    float ReachingDistance = 0;
    /// Seconds of running until the charge is full.
    float ChargeDuration = 0;
    /// The top speeds when running, charged and raging.
    std::vector<float> RunningSpeedThresholds;
    progression::SetBonuses SetBonuses;

    /// The same values without any set bonus, as upgrades start from.
    static CharacterStats WithoutSetBonuses(const CharacterStats& stats);

    void Describe(engine::Fields& fields);
};

/// The authored stats of one kind of CoinRush character.
struct CharacterConfiguration {
    CharacterStats Stats;

    void Describe(engine::Fields& fields) { Stats.Describe(fields); }
};

} // namespace quendrix::coinrush
