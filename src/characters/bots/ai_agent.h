#pragma once

#include "characters/bots/ai_context.h"
#include "characters/bots/bot_agent.h"

namespace quendrix::characters {

/// The state-machine bot of one character in one match: it keeps the blackboard up to date, and acts for the states.
class AiAgent final : public BotAgent, public INpcAgent {
public:
    AiAgent(match::MatchController& matchController, CharacterBehaviour& character, const BotBehaviourConfig& config);

    AIContext& GetContext() { return _context; }
    CharacterActions Actions();
    /// The character comes back from the human.
    void AssumeAgent();
    void DismissAgent();
    void InitializeState() { _context.InvalidateState(); }
    void ResetInitializedState() { _initializedState = false; }

    CharacterBehaviour& GetCharacter() const override { return Character(); }
    engine::Animator* GetStateMachine() const override { return FindAnimator(); }
    engine::Animator& AddStateMachine() override { return AddAnimator(); }
    engine::Object* GetClosestOpponent() const override;
    void CelebratingDash(float multiplier) override;
    void ToggleCallForPass(bool toggle) override;

private:
    void InitializeAgent();
    void DisposeAgent() override;
    void PrepareToPlay();

    void Update();
    void StartMatch();
    void OnGoal(match::Side scorerSide, CharacterBehaviour* scorer);
    void OnMatchEnded(const match::MatchStatistics& statistics) override;
    bool HandleTackle(bool sliding) override;
    void RecoverFromTackle() override;
    float CustomTacklePriorityHandler() const;
    void Reset();

    void OnBallKeeperChanged(CharacterBehaviour* keeper, match::BallBehaviour* ball);
    void OnStateChanged();
    void OnGetUpDone() override;

    AIContext _context{*this};
    /// The blackboard has had its first target.
    bool _initializedState = false;
    bool _waitForGetUp = false;
    bool _matchStarted = false;
};

/// Lets a character's current agent be found from its object.
class AIAgentComponent final : public engine::Component {
public:
    /// Makes the agent, which the caller owns.
    static std::shared_ptr<AiAgent> Create(const BotBehaviourConfig& config, match::MatchController& matchController,
                                           CharacterBehaviour& character);

    AiAgent* Agent() const { return _agent.Get(); }

private:
    engine::Ref<AiAgent> _agent;
};

} // namespace quendrix::characters
