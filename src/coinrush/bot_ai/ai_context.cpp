/*
 * Keeps a bot's two decision values in step with its animator graph. The constructor hands this
 * context to the graph's states and then switches them on; after that each setter stores its value
 * and copies it to the animator, if that still exists.
 */
#include "coinrush/bot_ai/ai_context.h"

#include "characters/state_machine/state_machine_behaviour.h"
#include "engine/animation/animator.h"

namespace quendrix::coinrush::bot_ai {
namespace {

using characters::StateMachineExtensions;

constexpr engine::ParameterId kMatchStartedHash = "matchStarted";
constexpr engine::ParameterId kDistanceHash = "distance";
constexpr engine::ParameterId kResetHash = "reset";

} // namespace

AIContext::AIContext(IAiAgent& agent) : _agent(agent), _animatorStateMachine(&agent.GetAiStateMachine()) {
    StateMachineExtensions::ConfigureAllStateBehaviours(*this, *_animatorStateMachine);
    ToggleAI(true);
}

void AIContext::ToggleAI(bool on) {
    if (on) {
        StateMachineExtensions::EnableAllStateBehaviours(*this, *_animatorStateMachine);
    } else {
        StateMachineExtensions::DisableAllStateBehaviours(*this, *_animatorStateMachine);
    }
}

void AIContext::Reset() {
    if (_animatorStateMachine) {
        _animatorStateMachine->SetTrigger(kResetHash);
        _animatorStateMachine->SetBool(kMatchStartedHash, false);
        _animatorStateMachine->SetFloat(kDistanceHash, 0);
    }
    // Outside the check on purpose: the stored values go back to false and 0 even when the
    // animator is gone, and the setters do their own check.
    SetMatchStarted(false);
    SetPlayerDistance(0);
}

void AIContext::SetMatchStarted(bool started) {
    _matchStarted = started;
    if (_animatorStateMachine) {
        _animatorStateMachine->SetBool(kMatchStartedHash, started);
    }
}

void AIContext::SetPlayerDistance(float distance) {
    _distance = distance;
    if (_animatorStateMachine) {
        _animatorStateMachine->SetFloat(kDistanceHash, distance);
    }
}

} // namespace quendrix::coinrush::bot_ai
