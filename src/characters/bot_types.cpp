/*
 * Registers what the bots are built from: two components go into the registry passed in, while the
 * ten state behaviours go into the engine's shared `StateBehaviourTypes`, which is reached without
 * the argument.
 */
#include "characters/bot_types.h"

#include "characters/boids/ai_brain.h"
#include "characters/boids/boids_controller.h"
#include "characters/bots/states/ball_states.h"
#include "characters/bots/states/chase_target.h"
#include "characters/bots/states/rest_states.h"
#include "characters/bots/states/support_states.h"
#include "engine/scene/component_types.h"

namespace quendrix::characters {

void AddBotTypes(engine::ComponentTypes& types) {
    types.Add<AIBrain, BoidsController>();
    engine::State<engine::StateBehaviourTypes>()
        .Add<Attack, CallForPass, ChaseTarget, Defend, Dribble, EnjoyGoal, HoldPosition, Idle, RandomRun,
             TossTheBallAway>();
}

} // namespace quendrix::characters
