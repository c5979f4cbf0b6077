#pragma once

#include "engine/physics/rigidbody.h"

namespace quendrix::characters {
class CharacterBehaviour;
}

namespace quendrix::match {

class BallBehaviour;

/// Dribbling: while its character has the ball, pulls it towards a point ahead of the feet at every physics step.
/// While anyone holds the ball, no character collides with it.
class BallHandlingBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(characters::CharacterBehaviour& handler);
    void HandleBall(BallBehaviour& ball);
    /// Does nothing unless it holds the ball.
    void ReleaseBall();

    engine::Vec3 BallTargetPosition() const;

private:
    void OnLoaded() override;
    void OnFixedUpdate() override;

    engine::Routine BuildUpForce();
    engine::Routine Stabilize();
    void StopRoutines();

    /// In the character's own space.
    engine::Vec3 _ballOffsetDirection = engine::kForward;
    float _maxBallOffset = 0.6F;
    float _minBallOffset = 0.35F;
    float _forceScale = 0;
    engine::ForceMode _forceMode = engine::ForceMode::Acceleration;
    /// Dead zones are squared distances along the ground: at rest, at full speed, and at this moment.
    float _maxDeadZone = 0.05F;
    float _runningDeadZone = 0;
    float _deadZoneSqr = 0;

    engine::Vec3 _ballOffset{0};
    float _appliedForceScale = 0;
    bool _handleBall = false;
    engine::Ref<characters::CharacterBehaviour> _handler;
    engine::Ref<BallBehaviour> _ball;
    engine::RoutineHandle _forceBuildupCoroutine;
    engine::RoutineHandle _stabilizeCoroutine;
};

} // namespace quendrix::match
