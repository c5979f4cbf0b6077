/*
 * Holds the ball in front of a running character by physics forces instead of attaching it.
 * HandleBall starts two routines beside the fixed update: one raises the pull from zero to full
 * strength, the other brakes the ball until it is near the hold point. OnFixedUpdate works out
 * that point from the character's speed and pulls towards it, and ReleaseBall undoes everything.
 * Initialize must come before HandleBall, as the handler is used without a test.
 */
#include "match/ball/ball_handling_behaviour.h"

#include "characters/character_behaviour.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "match/ball/ball_behaviour.h"

namespace quendrix::match {
namespace {

using engine::Vec3;

constexpr float kBuildUpTime = 0.3F;
/// A caught ball is braked by this factor at every step, until it is this near to the hold point.
constexpr float kStabilizerBrake = 0.7F;
// A plain distance that includes height, unlike the dead zones, which are squared and ignore it.
constexpr float kSettledDistance = 0.25F;

void LetBallPassThroughPlayers(bool passes) {
    engine::Physics::IgnoreLayerCollision(engine::Layers::Index("Player"), engine::Layers::Index("Ball"), passes);
}

} // namespace

void BallHandlingBehaviour::Describe(engine::Fields& fields) {
    fields.Optional("ballOffsetDirection", _ballOffsetDirection);
    fields.Optional("maxBallOffset", _maxBallOffset);
    fields.Optional("minBallOffset", _minBallOffset);
    fields.Required("forceScale", _forceScale);
    fields.Optional("forceMode", _forceMode);
    fields.Optional("maxDeadZone", _maxDeadZone);
    fields.Optional("runningDeadZone", _runningDeadZone);
}

void BallHandlingBehaviour::OnLoaded() {
    // At length 1 the minimum and maximum offsets are true distances.
    _ballOffsetDirection = engine::Normalized(_ballOffsetDirection);
}

void BallHandlingBehaviour::Initialize(characters::CharacterBehaviour& handler) {
    _handler = &handler;
}

void BallHandlingBehaviour::HandleBall(BallBehaviour& ball) {
    _ball = &ball;
    ball.SetBallOwner(_handler.Get());
    _handleBall = true;
    LetBallPassThroughPlayers(true);
    // Routines left from an earlier catch would go on writing the same force scale and velocity as
    // the new ones.
    StopRoutines();
    _forceBuildupCoroutine = StartRoutine(BuildUpForce());
    _stabilizeCoroutine = StartRoutine(Stabilize());
}

void BallHandlingBehaviour::ReleaseBall() {
    // The collision switch applies to the two whole layers, so a handler without the ball must not
    // turn it back while another character is dribbling.
    if (!std::exchange(_handleBall, false)) {
        return;
    }
    LetBallPassThroughPlayers(false);
    if (const auto ball = std::exchange(_ball, nullptr)) {
        ball->SetBallOwner(nullptr);
    }
    StopRoutines();
}

Vec3 BallHandlingBehaviour::BallTargetPosition() const {
    // Uses the offset from the latest fixed update that had a ball; before the first one it is
    // zero, the character's own origin.
    return GetObject().TransformPoint(_ballOffset);
}

void BallHandlingBehaviour::OnFixedUpdate() {
    if (!_ball) {
        return;
    }
    const float speed = _handler->NormalizedSpeed();
    // With the default values, half speed gives a dead zone of 0.025, about 0.16 units in
    // distance, and an offset of 0.475.
    _deadZoneSqr = engine::Lerp(_maxDeadZone, _runningDeadZone, speed);
    _ballOffset = _ballOffsetDirection * engine::Lerp(_minBallOffset, _maxBallOffset, speed);

    engine::Rigidbody& body = _ball->Rigidbody();
    // Height is dropped, so the pull never lifts the ball or presses it down, and the branch below
    // keeps its vertical speed.
    const Vec3 gap = engine::WithY(BallTargetPosition() - body.Position(), 0);
    if (engine::SqrMagnitude(gap) < _deadZoneSqr) {
        body.SetVelocity({0, body.Velocity().y, 0});
    } else {
        body.AddForce(gap * _appliedForceScale, _forceMode);
    }
}

engine::Routine BallHandlingBehaviour::BuildUpForce() {
    float timer = 0;
    while (timer < kBuildUpTime) {
        // After 0.15 seconds the share is 0.5 and the pull has half its strength.
        const float share = timer / kBuildUpTime;
        _appliedForceScale = share * _forceScale;
        _runningDeadZone = _deadZoneSqr * (1 - share);
        timer += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends with a share below 1, so the full value is set here.
    _appliedForceScale = _forceScale;
}

engine::Routine BallHandlingBehaviour::Stabilize() {
    co_await engine::WaitForFixedUpdate();
    while (_ball) {
        engine::Rigidbody& body = _ball->Rigidbody();
        if (glm::distance(body.Position(), BallTargetPosition()) <= kSettledDistance) {
            body.SetVelocity(Vec3(0));
            co_return;
        }
        // A speed of 10 falls to 7, 4.9 and 3.43 in three steps, apart from what the pull adds
        // meanwhile.
        body.SetVelocity(body.Velocity() * kStabilizerBrake);
        co_await engine::WaitForFixedUpdate();
    }
}

void BallHandlingBehaviour::StopRoutines() {
    _forceBuildupCoroutine.Stop();
    _stabilizeCoroutine.Stop();
}

} // namespace quendrix::match
