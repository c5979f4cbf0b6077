#pragma once

#include <string>

#include "characters/bots/npc_agent.h"
#include "characters/difficulty/bot_behaviour_config.h"

namespace quendrix::match {
class GameFieldBehaviour;
}

namespace quendrix::characters {

/// A bot's blackboard: what its states decide on. Most of it is mirrored into the parameters of its graph, which
/// chooses the state.
class AIContext final : public engine::Tracked {
public:
    /// A graph's parameters have these very names.
    enum class StateMachineParameters {
        AssignedGoalKeeper,
        AssignedDefensivePlayer,
        AssignedOffensivePlayer,
        HasTarget,
        /// The states are bound to the blackboard. Until then the graph must keep out of those with a behaviour.
        Ready,
        /// Trigger: choose afresh.
        Reset,
        MatchStarted,
        MatchEnded,
        TeamHasBall,
        HasBall,
        FullCharged,
        /// Trigger.
        ShotFired,
        TargetDistance,
        /// 0 at the bot's own end, 100 at the other.
        BallFieldPosPercentage,
        Tackled,
        /// From a goal until the bots are back on their spots.
        Goal,
        Happy,
        Sad,
        /// The human plays on this side.
        TeamHasPlayer,
        /// Trigger: the human takes over.
        Hybernate,
        Hybernating,
    };
    using Parameter = StateMachineParameters;

    /// The bot's phase in the states' acting cycle.
    static constexpr int ActingFrame = 0;

    explicit AIContext(INpcAgent& agent) : _agent(agent) {}

    INpcAgent& Agent() const { return _agent; }
    const BotBehaviourConfig& Config() const { return _config; }
    /// Starts the configuration's graph, whose states come to life a second later.
    void SetBotBehaviourConfig(const BotBehaviourConfig& config);
    void ToggleAI(bool on);
    /// Switches the states off for good.
    void Dispose();

    match::GameFieldBehaviour* Field() const { return _field.Get(); }
    void SetField(match::GameFieldBehaviour* field);
    /// The goals' triggers.
    engine::Object& OpponentGoal() const { return *_opponentGoal; }
    engine::Object& OwnGoal() const { return *_ownGoal; }
    void SetGoals(match::Side side);

    /// The flags, by their parameter.
    bool Is(Parameter flag) const { return _flags.test(static_cast<std::size_t>(flag)); }
    void Set(Parameter flag, bool value);
    void SetRole(bool goalKeeper, bool defensivePlayer, bool offensivePlayer);
    float TargetDistance() const { return _targetDistance; }
    void SetTargetDistance(float distance);
    void SetBallFieldPosPercentage(float percentage);

    /// What the bot chases, or null. Every write draws a new offset and cooldown.
    engine::Object* Target() const { return _target.Get(); }
    void SetTarget(engine::Object* target);
    /// Keeps bots that are after the same thing from running in single file.
    const engine::Vec3& TargetOffset() const { return _targetOffset; }
    /// Seconds for which a chaser keeps a direction.
    float ChaseDecisionCooldown() const { return _chaseDecisionCooldown; }
    bool IsTargetInReactionRange() const;
    /// The opponent that the bot marks; after a goal, the scorer.
    CharacterBehaviour* MarkedPlayer() const { return _markedPlayer.Get(); }
    void SetMarkedPlayer(CharacterBehaviour* player) { _markedPlayer = player; }

    /// Forgets the ball and the last goal, and has the graph choose afresh.
    void Reset();
    void InvalidateState() { Trigger(Parameter::Reset); }
    void ShotFired() { Trigger(Parameter::ShotFired); }
    void Hybernate();
    void WakeUp() { Set(Parameter::Hybernating, false); }

private:
    static constexpr std::size_t kParameterCount = static_cast<std::size_t>(Parameter::Hybernating) + 1;

    void SetController(const std::shared_ptr<const engine::AnimatorGraph>& graph);
    void BindStates();
    void Trigger(Parameter trigger);
    std::string InitializeCoroutineKey() const { return "InitAIContext_" + std::to_string(Id()); }

    INpcAgent& _agent;
    BotBehaviourConfig _config;
    engine::Ref<engine::Animator> _stateMachine;
    engine::Ref<match::GameFieldBehaviour> _field;
    engine::Ref<engine::Object> _opponentGoal;
    engine::Ref<engine::Object> _ownGoal;
    engine::Ref<CharacterBehaviour> _markedPlayer;
    engine::Ref<engine::Object> _target;
    engine::Vec3 _targetOffset{0};
    float _chaseDecisionCooldown = 0;
    float _targetDistance = 0;
    std::bitset<kParameterCount> _flags;
};

} // namespace quendrix::characters
