#pragma once

#include "characters/character_behaviour.h"

namespace quendrix::engine {
class Animator;
}

namespace quendrix::characters {

/// What the states of a bot's graph can ask of their character, and make it do.
class INpcAgent {
public:
    virtual ~INpcAgent() = default;

    virtual CharacterBehaviour& GetCharacter() const = 0;
    /// The animator of the decision graph, or null; and a new one.
    virtual engine::Animator* GetStateMachine() const = 0;
    virtual engine::Animator& AddStateMachine() = 0;
    /// Null when there is none.
    virtual engine::Object* GetClosestOpponent() const = 0;

    engine::Object& GetTransform() const { return GetCharacter().GetObject(); }
    engine::Rigidbody& GetRigidbody() const { return GetCharacter().Rigidbody(); }
    engine::Object* GetInitialPosition() const { return GetCharacter().InitialPosition(); }
    const match::TeamData& GetTeam() const { return GetCharacter().Team(); }
    match::Side GetSide() const { return GetCharacter().Side(); }
    CharacterStates GetState() const { return GetCharacter().State(); }
    float GetChargeAmount() const { return GetCharacter().ChargeAmount(); }
    float GetShootingPower() const { return GetCharacter().ShootingPower(); }
    float GetAppropriateShootingDistance() const { return GetCharacter().ShootDistance(); }
    bool ShotReady() const { return GetCharacter().ShootReady(); }
    /// How many degrees off its facing the bot can take a ball that someone holds.
    float BallCatchingAbility() const { return GetCharacter().SnappingAngle(); }
    void SetBallCatchingAbility(float degrees) const { GetCharacter().SetSnappingAngle(degrees); }

    void StartMovement() const { GetCharacter().StartRunning(); }
    /// With the ball, this is how a bot shoots or passes.
    void StopMovement() const { GetCharacter().StopRunning(); }
    void MoveTowards(const engine::Vec3& direction) const { GetCharacter().SetTargetDirection(direction); }
    void Hit() const { GetCharacter().Shoot(); }
    void DashForward() const { GetCharacter().SlideTackle(); }
    /// A slide on the knees.
    virtual void CelebratingDash(float multiplier) = 0;
    virtual void ToggleCallForPass(bool toggle) = 0;
};

} // namespace quendrix::characters
