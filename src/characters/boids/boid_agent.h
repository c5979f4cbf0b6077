#pragma once

#include "characters/boids/boid.h"
#include "characters/boids/steering.h"
#include "characters/boids/team_preset.h"
#include "characters/bots/bot_agent.h"

namespace quendrix::characters {

/// Drives one character as a member of a flock. It looks at the situation once every reaction time, and steers when
/// its turn comes: a team's boids take one frame each.
class BoidAgent final : public BotAgent, public IBoid {
public:
    /// Joins the brain, takes the table of the nearest place in the lineup and installs its actions in the character.
    BoidAgent(match::MatchController& matchController, AIBrain& brain, CharacterBehaviour& character,
              const BotBehaviourConfig& config);

    /// Does nothing before the kick-off.
    void Tick(float deltaTime);
    /// Leaves the brain and releases the character, with its default actions.
    void DisposeBoid();

    engine::Animator* GetStateMachine() const override { return FindAnimator(); }
    engine::Animator& AddStateMachine() override { return AddAnimator(); }
    engine::Vec3 GetVelocity() const override;
    engine::Vec3 GetPosition() const override { return Character().GetObject().Position(); }
    BoidContext GetContext() const override { return _boidContext; }
    void TakeShot() override;
    CharacterBehaviour& GetCharacter() const override { return Character(); }

private:
    void StartMatch();
    void PrepareToPlay();

    void Think();
    void CheckBall(const match::BallBehaviour* ball);
    void CheckZones();
    void CheckRanges(const match::BallBehaviour* ball);

    void Steer(float deltaTime);
    RuleSetResult CalculateForCurrent();
    bool IsOnItsFeet() const;

    engine::Ref<AIBrain> _brain;
    int _boidId;
    TeamPreset::Table _config;
    BoidContext _boidContext;
    bool _matchStarted = false;
    int _frames = 0;
    float _timeToResponse = 0;
};

} // namespace quendrix::characters
