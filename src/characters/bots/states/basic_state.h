#pragma once

#include "characters/bots/ai_context.h"
#include "characters/state_machine/state_machine_behaviour.h"
#include "engine/physics/physics.h"

namespace quendrix::characters {

/// Base of the states of a match's bots. They act every `GameConfig::BotActingFrames` updates.
class BasicState : public StateMachineBehaviour<AIContext> {
protected:
    using Flag = AIContext::Parameter;

    void OnStateUpdated() override;
    virtual void StateUpdate() {}

    AIContext& Context() const { return StateMachine(); }
    INpcAgent& Agent() const { return Context().Agent(); }
    static match::MatchController& Match();
    /// The human's character.
    static CharacterBehaviour& Player();
    /// Game time from one acting update to the next.
    static float ActingTime();

    engine::Vec3 Position() const { return Agent().GetTransform().Position(); }
    float DistanceTo(const engine::Vec3& point) const { return glm::distance(point, Position()); }
    engine::Vec3 DirectionTo(const engine::Vec3& point) const { return engine::Normalized(point - Position()); }
    /// Beyond the longest offset that the blackboard can draw.
    bool IsFar(const engine::Vec3& point) const;
    /// Running or dribbling, which includes braking.
    bool IsMoving() const;
    bool CanShoot() const { return Context().Is(Flag::FullCharged) && Agent().ShotReady(); }

    /// The direction in which to meet something that moves, looking ahead by the bot's chasing ability and aiming
    /// `offset` beside it. With `keepApart` it also leads away from a team-mate who is too close.
    engine::Vec3 Intercept(const engine::Vec3& target, const engine::Vec3& velocity, const engine::Vec3& offset,
                           bool keepApart) const;
    /// Runs this way, round a team-mate who stands close ahead rather than into it: two who push each other, or one
    /// who shoves another along the ground, get nowhere and keep the ball from both.
    void RunTowards(const engine::Vec3& direction) const;
    /// The first standing character that a sphere meets, or null.
    static CharacterBehaviour* CharacterInTheWay(const engine::Vec3& origin, float radius,
                                                 const engine::Vec3& direction, float distance);

private:
    engine::Vec3 Spacing() const;

    int _frameNumber = 0;
};

} // namespace quendrix::characters
