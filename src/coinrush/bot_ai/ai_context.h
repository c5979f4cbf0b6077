#pragma once

#include "coinrush/character_stats.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Animator;
}

namespace quendrix::coinrush {

/// What the blackboard of a CoinRush bot sees of it.
class IAiAgent {
public:
    virtual ~IAiAgent() = default;

    virtual engine::Object& GetTransform() const = 0;
    /// The animator of the bot's graph.
    virtual engine::Animator& GetAiStateMachine() const = 0;
    virtual const CharacterStats& GetStats() const = 0;
};

namespace bot_ai {

/// A CoinRush bot's blackboard, made anew for every life of the bot. Its two values are mirrored into the graph's
/// parameters "matchStarted" and "distance", which choose the state.
class AIContext final : public engine::Tracked {
public:
    /// Binds the graph's states to this blackboard and switches them on.
    explicit AIContext(IAiAgent& agent);

    void ToggleAI(bool on);
    /// Back to the graph's start, with the run not started.
    void Reset();

    IAiAgent& Agent() const { return _agent; }
    bool MatchStarted() const { return _matchStarted; }
    void SetMatchStarted(bool started);
    /// The player's distance along the ground.
    float PlayerDistance() const { return _distance; }
    void SetPlayerDistance(float distance);

    /// Where the bot runs; set by the states.
    engine::Ref<engine::Object> Target;
    /// The player's character, as it was when the bot was switched on.
    engine::Ref<engine::Object> Player;

private:
    IAiAgent& _agent;
    engine::Ref<engine::Animator> _animatorStateMachine;
    bool _matchStarted = false;
    float _distance = 0;
};

} // namespace bot_ai
} // namespace quendrix::coinrush
