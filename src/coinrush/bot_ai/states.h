#pragma once

#include "characters/state_machine/state_machine_behaviour.h"
#include "coinrush/bot_ai/ai_context.h"

namespace quendrix::coinrush::bot_ai {

/// Base of the states of a CoinRush bot.
class BasicState : public characters::StateMachineBehaviour<AIContext> {
protected:
    AIContext& Context() const { return StateMachine(); }
};

/// Flees: runs to one of the three waypoints that lie most nearer the bot than the player. The bots in this state
/// take turns to choose afresh, one an update.
class Avoid final : public BasicState {
public:
    /// How many bots are in the state, over all of them.
    static int InstanceCount();

    // These run whether or not the state is switched on, so that the count stays right.
    void OnStateEnter(engine::Animator& animator) override;
    void OnStateUpdate(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;

    /// One of the three best, or null for a scene without waypoints.
    engine::Object* GetBestWaypoint() const;
    /// The scene's waypoints, best first: those much nearer the bot than the player, with a bonus for the current
    /// target and a penalty for the one just reached. Equals keep the scene's order.
    std::vector<engine::Object*> RankWaypoints() const;
    /// Remembers the target once the bot has reached it.
    void CheckAndCacheWaypoint();
    /// Along the ground, from the bot.
    float GetDistanceTo(const engine::Object& target) const;

private:
    engine::Ref<engine::Object> _lastReachedWaypoint;
    int _instance = 0;
    int _frames = 0;
};

/// Runs at the player.
class Chase final : public BasicState {
protected:
    void OnStateUpdated() override;
};

} // namespace quendrix::coinrush::bot_ai
