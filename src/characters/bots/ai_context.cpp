/*
 * Keeps a bot's blackboard and its animator graph in step: flags are stored in a bit set for `Is`
 * and written to the graph as well, while triggers go to the graph alone. Setting the
 * configuration installs the graph, resets the values and schedules the binding of the states,
 * after which `Ready` lets the graph enter them. Flag writes, triggers and `SetTarget` all need
 * the state machine, so the configuration has to come first.
 */
#include "characters/bots/ai_context.h"

#include "characters/state_machine/state_machine_behaviour.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/field/game_field_behaviour.h"
#include "player/config/game_config.h"

namespace quendrix::characters {

using foundation::CoroutineController;
using player::GameConfig;

namespace {

constexpr float kBindingDelay = 1;
constexpr float kReactionRange = 10;

/// Hashed when compiled, since every bot writes three parameters a frame.
constexpr auto kParameterIds = []<int... Values>(std::integer_sequence<int, Values...>) {
    // The position in the array is the enumerator's value, and the list ends at `Hybernating`. A
    // parameter added after that one would have no id here and no bit in `_flags`.
    return std::array{engine::ParameterId(engine::EnumName(static_cast<AIContext::Parameter>(Values)))...};
}(std::make_integer_sequence<int, static_cast<int>(AIContext::Parameter::Hybernating) + 1>());

engine::ParameterId IdOf(AIContext::Parameter parameter) {
    return kParameterIds[static_cast<std::size_t>(parameter)];
}

/// Between half the reach and all of it, to either side.
float DrawOffset(float reach) {
    const float offset = engine::Random().Range(-reach, reach);
    // With a reach of 4, a draw of 1 becomes 2, a draw of -1 becomes -2, and 3 stays 3. The offset
    // is thus never near zero.
    return offset >= 0 ? std::max(offset, reach / 2) : std::min(offset, -reach / 2);
}

} // namespace

void AIContext::SetBotBehaviourConfig(const BotBehaviourConfig& config) {
    _config = config;
    SetController(config.StateMachine);
}

void AIContext::SetController(const std::shared_ptr<const engine::AnimatorGraph>& graph) {
    _stateMachine = _agent.GetStateMachine();
    if (_stateMachine) {
        // A pooled character still has the states of its last match.
        Dispose();
    } else {
        _stateMachine = &_agent.AddStateMachine();
    }
    _stateMachine->SetController(graph);
    Reset();
    // Until this runs, the states have no blackboard. The key carries the context's id, so that
    // `Dispose` can cancel exactly this call.
    CoroutineController::DoAfterGivenTime(kBindingDelay, engine::Bind(this, &AIContext::BindStates),
                                          InitializeCoroutineKey());
}

void AIContext::BindStates() {
    // The animator may have gone during the delay. `Ready` is set last, because it lets the graph
    // into states that must already be configured and enabled.
    if (_stateMachine) {
        StateMachineExtensions::ConfigureAllStateBehaviours(*this, *_stateMachine);
        ToggleAI(true);
        Set(Parameter::Ready, true);
    }
}

void AIContext::ToggleAI(bool on) {
    if (on) {
        StateMachineExtensions::EnableAllStateBehaviours(*this, *_stateMachine);
    } else {
        StateMachineExtensions::DisableAllStateBehaviours(*this, *_stateMachine);
    }
}

void AIContext::Dispose() {
    ToggleAI(false);
    // A binding still pending would switch the states on again after they were switched off.
    if (CoroutineController::IsCoroutineRunning(InitializeCoroutineKey())) {
        CoroutineController::StopCoroutine(InitializeCoroutineKey());
    }
}

void AIContext::SetField(match::GameFieldBehaviour* field) {
    _field = field;
}

void AIContext::SetGoals(match::Side side) {
    // Needs the field to be set. The goals are taken from the home side's view and swapped for the
    // away side.
    _ownGoal = &_field->HomeGoalCollider().GetObject();
    _opponentGoal = &_field->AwayGoalCollider().GetObject();
    if (side == match::Side::Away) {
        std::swap(_ownGoal, _opponentGoal);
    }
}

void AIContext::Set(Parameter flag, bool value) {
    _flags.set(static_cast<std::size_t>(flag), value);
    _stateMachine->SetBool(IdOf(flag), value);
}

void AIContext::Trigger(Parameter trigger) {
    _stateMachine->SetTrigger(IdOf(trigger));
}

void AIContext::SetRole(bool goalKeeper, bool defensivePlayer, bool offensivePlayer) {
    Set(Parameter::AssignedGoalKeeper, goalKeeper);
    Set(Parameter::AssignedDefensivePlayer, defensivePlayer);
    Set(Parameter::AssignedOffensivePlayer, offensivePlayer);
}

void AIContext::SetTargetDistance(float distance) {
    _targetDistance = distance;
    _stateMachine->SetFloat(IdOf(Parameter::TargetDistance), distance);
}

void AIContext::SetBallFieldPosPercentage(float percentage) {
    _stateMachine->SetFloat(IdOf(Parameter::BallFieldPosPercentage), percentage);
}

void AIContext::SetTarget(engine::Object* target) {
    const GameConfig& config = GameConfig::Instance();
    _target = target;
    _targetOffset.x = DrawOffset(config.BotFollowOffsetValue);
    _targetOffset.z = DrawOffset(config.BotFollowOffsetValue);

    float cooldown = config.BotChaseDecisionCooldown;
    if (Is(Parameter::AssignedDefensivePlayer)) {
        // For defenders, ability shortens the cooldown by a tenth per point, down to half. With a
        // cooldown of 2, ability 3 gives 1.4 and ability 8 gives 1 instead of 0.4. The random
        // tenth either way comes after the clamp, so 1.4 ends between 1.26 and 1.54.
        cooldown = engine::Clamp(cooldown * (1 - 0.1F * _config.BotStats.ChasingAbility), cooldown / 2, cooldown);
    }
    _chaseDecisionCooldown = cooldown * engine::Random().Range(0.9F, 1.1F);
    Set(Parameter::HasTarget, target != nullptr);
}

bool AIContext::IsTargetInReactionRange() const {
    return _target && glm::distance(_target->Position(), _agent.GetTransform().Position()) < kReactionRange;
}

void AIContext::Reset() {
    SetTarget(nullptr);
    // Role, `MatchStarted` and `Tackled` are left alone, so a reset in mid-match keeps them. The
    // trigger comes last, so that the graph chooses from the cleared flags.
    for (const Parameter flag : {Parameter::FullCharged, Parameter::TeamHasBall, Parameter::HasBall, Parameter::Goal,
                                 Parameter::Happy, Parameter::Sad}) {
        Set(flag, false);
    }
    InvalidateState();
}

void AIContext::Hybernate() {
    Set(Parameter::Hybernating, true);
    Trigger(Parameter::Hybernate);
}

} // namespace quendrix::characters
