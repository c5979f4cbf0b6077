// How a character runs: speed, steering, braking, the charge and the boost that it earns.

#include "characters/body/animation_behaviour.h"
#include "characters/body/player_body_behaviour.h"
#include "characters/body/ragdoll_helper.h"
#include "characters/character_behaviour.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "player/config/game_config.h"

namespace quendrix::characters {
namespace {

using engine::Time;
using engine::Vec3;
using foundation::CoroutineController;
using player::GameConfig;

// Starting and stopping must build their RoutineKey from the same constant, or the stop would miss
// the running coroutine.
constexpr const char* kFullStopKey = "DetectStop";
constexpr const char* kChargingKey = "ChargingCorotuine";
// Multiplies the Acceleration stat: 4 becomes -20 while stopping, so speed is lost five times as
// fast as it is gained.
constexpr float kBrakingFactor = -5;
// Speeds up to this count as standing, so the wait for a full stop does not depend on physics
// reaching exactly zero.
constexpr float kStandingSpeed = 0.1F;

} // namespace

void CharacterBehaviour::SetState(CharacterStates state) {
    // Stored before the event is raised, so a subscriber that asks the character already sees the
    // new state. The event is raised even when the state stays the same.
    _state = state;
    _stateChanged.Raise(*this, state);
}

void CharacterBehaviour::DefaultUpdate() {
    if (_rigidbody->IsSleeping()) {
        _rigidbody->WakeUp();
    }
}

void CharacterBehaviour::DefaultFixedUpdate() {
    if (!_animation) {
        return;
    }
    // Has to be read first, because Steer overwrites the body's velocity in this same step.
    _preUpdateVelocity = _rigidbody->Velocity();
    if (_matchStarted) {
        // Comes before steering so that the turn and the velocity use this step's speed.
        ApplyAcceleration(_actualAcceleration);
    }
    if (_targetDirection && IsOnTheRun() && IsCharacterOnGround()) {
        Steer(*_targetDirection);
    } else {
        // The rigidbody is left alone here, so a character in the air or without a target keeps
        // the velocity that physics gives it.
        _animation->Move(GetObject().Forward() * _speed);
    }
}

void CharacterBehaviour::Steer(const Vec3& direction) {
    engine::Object& object = GetObject();
    // Added before the previous position is replaced; the other way round, each step would add
    // zero.
    _coveredDistance += glm::distance(_previousPosition, object.Position());
    _previousPosition = object.Position();

    const float angle = engine::SignedAngle(object.Forward(), direction, engine::kUp);
    // With ManeuverAbility 2, 90 degrees to go and speed 6, the turn is 30 degrees, unless
    // MaxRotationSpeed is lower. A standing character turns at that maximum, which also avoids
    // dividing by zero.
    const float turn = _speed > 0 ? std::min(_stats.ManeuverAbility * std::abs(angle) / _speed, _stats.MaxRotationSpeed)
                                  : _stats.MaxRotationSpeed;
    const Vec3 heading = engine::AngleAxis(angle < 0 ? -turn : turn, engine::kUp) * object.Forward();
    _rigidbody->SetVelocity(heading * _speed);
    object.SetRotation(engine::LookRotation(heading));
    _animation->Move(heading);
}

void CharacterBehaviour::ApplyAcceleration(float acceleration) {
    float top = TopSpeed();
    if (_state == CharacterStates::Dribbling) {
        const GameConfig& config = GameConfig::Instance();
        // Replaces the boost level's top while dribbling. With a DribblingSpeedFactor of 0.8 and a
        // half-full charge, the cap is 0.9 of the base speed.
        top = engine::Lerp<float>(1, config.DribblingSpeedFactor, _chargeAmount) * _stats.BaseSpeed *
              config.BaseSpeedFactor;
        if (top < _speed) {
            acceleration = -std::abs(acceleration);
        }
    }
    // Braking ends at 0 instead of running backwards, and a speed above a lowered top is cut to it
    // within this step.
    _speed = engine::Clamp(_speed + acceleration * Time::kFixedStep, 0.0F, top);
}

// Relies on SetBoostLevel changing `_topSpeed` and `_boostLevel` together. At level 1, a
// BoostSpeed of 8 and a factor of 1.25 give 10.
float CharacterBehaviour::TopSpeed() const {
    const GameConfig& config = GameConfig::Instance();
    switch (_boostLevel) {
        case 0: return _topSpeed * config.BaseSpeedFactor;
        case 1: return _topSpeed * config.BoostSpeedFactor;
        case 2: return _topSpeed * config.FurySpeedFactor;
        default: return _topSpeed;
    }
}

void CharacterBehaviour::SetBoostLevel(int level) {
    _boostLevel = level;
    _topSpeed = level == 0 ? _stats.BaseSpeed : (level == 1 ? _stats.BoostSpeed : _stats.FurySpeed);
    if (IsOnTheRun() && _body) {
        _body->SetRunningLevel(level);
    }
}

void CharacterBehaviour::StartRunning() {
    _actualAcceleration = _stats.Acceleration;
    SetState(HasBall() ? CharacterStates::Dribbling : CharacterStates::Running);
    StartCharging(false);
    // A wait left over from the last stop would otherwise end in OnFullStop and turn the new run
    // idle.
    AbortDetectFullStop();
}

void CharacterBehaviour::StopRunning() {
    const GameConfig& config = GameConfig::Instance();
    // The ball decides first, then the charge. With a required amount of 0.5, a charge of exactly
    // 0.5 still brings no slide, and bots without the ball just lose their charge.
    if (HasBall()) {
        Shoot();
    } else if (IsBot() || _chargeAmount <= config.RequiredChargeAmountToSlide) {
        _chargeAmount = 0;
    } else if (_happy) {
        CelebratingSlide(config.CelebratingSlidePower);
        _animation->SetSlideOnKneeToggle(true);
    } else {
        SlideTackle();
    }
    _actualAcceleration = kBrakingFactor * _stats.Acceleration;
    DetectFullStop(engine::Bind(this, &CharacterBehaviour::OnFullStop));
    SetBoostLevel(0);
    // If Charge went on, it could lift the boost level to 1 again while the character brakes.
    StopCharging();
}

void CharacterBehaviour::OnFullStop(bool aborted) {
    // An aborted wait must not finish the stop: the character may be running again and still need
    // its target direction.
    if (aborted) {
        return;
    }
    _targetDirection.reset();
    // The wait watched the rigidbody, not `_speed`, which may still be above 0. Braking on takes
    // it down in the next steps.
    _actualAcceleration = kBrakingFactor * _stats.Acceleration;
    // Tested before the state becomes Idle, which would hide that a slide has to be recovered
    // from.
    if (_state == CharacterStates::Sliding) {
        RecoverFromSlide();
    }
    SetState(CharacterStates::Idle);
}

void CharacterBehaviour::DetectFullStop(std::function<void(bool)> onComplete) {
    CoroutineController::StartCoroutine(WaitForFullStop(), RoutineKey(kFullStopKey), true, std::move(onComplete));
}

void CharacterBehaviour::AbortDetectFullStop() {
    CoroutineController::StopCoroutine(RoutineKey(kFullStopKey));
}

engine::Routine CharacterBehaviour::WaitForFullStop() {
    // A slide holds the wait until its animation has completed, even if the body already lies
    // still.
    while (glm::length(_rigidbody->Velocity()) > kStandingSpeed ||
           (_state == CharacterStates::Sliding && _animation && !_animation->SlideCompleted())) {
        co_await engine::NextFrame();
    }
}

void CharacterBehaviour::StartCharging(bool renew) {
    if (renew) {
        _chargeAmount = 0;
    }
    CoroutineController::StartCoroutine(Charge(), RoutineKey(kChargingKey), true);
}

void CharacterBehaviour::StopCharging() {
    CoroutineController::StopCoroutine(RoutineKey(kChargingKey));
}

engine::Routine CharacterBehaviour::Charge() {
    for (float share = 0; _chargeAmount < 1;) {
        // With a ChargeDuration of 2 and frames of 0.5 seconds, the charge is full after four
        // additions. A duration of 0 fills it at once instead of dividing by zero.
        share += _stats.ChargeDuration > 0 ? Time::DeltaTime() / _stats.ChargeDuration : 1;
        _chargeAmount = engine::Clamp01(share);
        co_await engine::NextFrame();
    }
    OnFullyCharged();
    // A character with the ball gets no boost level from a full charge; its speed cap follows the
    // charge instead.
    if (!HasBall()) {
        SetBoostLevel(1);
    }
}

bool CharacterBehaviour::IsCharacterOnGround() const {
    // An enabled ragdoll answers for itself, since `_touchingGround` follows only the collisions
    // reported to this behaviour.
    if (_animation && _animation->RagdollHelper().RagdollEnabled()) {
        return _animation->RagdollHelper().IsGrounded();
    }
    return _touchingGround;
}

void CharacterBehaviour::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.GetObject().Tag() == "Ground") {
        _touchingGround = true;
    }
}

void CharacterBehaviour::OnCollisionExit(const engine::Collision& collision) {
    if (collision.GetObject().Tag() == "Ground") {
        _touchingGround = false;
    }
}

} // namespace quendrix::characters
