/*
 * Blends two bot configurations stat by stat into one of intermediate strength, and describes the
 * asset fields from which a configuration is read.
 */
#include "characters/difficulty/bot_behaviour_config.h"

#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"

namespace quendrix::characters {

BotBehaviourConfig BotBehaviourConfig::Lerp(const BotBehaviourConfig& easierConfig,
                                            const BotBehaviourConfig& harderConfig, float t) {
    using Stats = CharacterStats;
    // A graph cannot be interpolated, so the easier one is shared even at a `t` of 1.
    BotBehaviourConfig blend{.StateMachine = easierConfig.StateMachine};
    // A new stat has to be listed here, or blends leave it at 0.
    for (const auto stat :
         {&Stats::BaseSpeed, &Stats::BoostSpeed, &Stats::FurySpeed, &Stats::ManeuverAbility, &Stats::Acceleration,
          &Stats::ChargeDuration, &Stats::MaxRotationSpeed, &Stats::ShootingPower, &Stats::ShootingElevation,
          &Stats::SnappingAngle, &Stats::SlidingPower, &Stats::ChasingAbility, &Stats::SlidingProbability}) {
        // BaseSpeed 6 and 8 at a `t` of 0.25 give 6.5.
        blend.BotStats.*stat = engine::Lerp(easierConfig.BotStats.*stat, harderConfig.BotStats.*stat, t);
    }
    return blend;
}

void BotBehaviourConfig::Describe(engine::Fields& fields) {
    fields.Optional("stateMachine", StateMachine);
    fields.Required("botStats", BotStats);
}

} // namespace quendrix::characters
