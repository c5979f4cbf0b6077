#pragma once

#include <memory>

#include "characters/character_stats.h"

namespace quendrix::engine {
struct AnimatorGraph;
class Fields;
} // namespace quendrix::engine

namespace quendrix::characters {

/// What the bots of one side decide with, and how strong they are.
struct BotBehaviourConfig {
    /// Boids need none.
    std::shared_ptr<const engine::AnimatorGraph> StateMachine;
    CharacterStats BotStats;

    /// Takes the easier one's graph, and leaves the tackle priority and the set bonuses at zero. `t` is clamped.
    static BotBehaviourConfig Lerp(const BotBehaviourConfig& easierConfig, const BotBehaviourConfig& harderConfig,
                                   float t);

    /// `stateMachine` and `botStats`.
    void Describe(engine::Fields& fields);
};

} // namespace quendrix::characters
