// What a character does to the ball and to opponents, and they to it: catches, shots, slides and knock-downs.

#include "characters/body/animation_behaviour.h"
#include "characters/body/player_body_behaviour.h"
#include "characters/character_behaviour.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/ball/ball_behaviour.h"
#include "match/ball/ball_handling_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"

namespace quendrix::characters {
namespace {

using engine::ForceMode;
using engine::Vec3;
using foundation::CoroutineController;
using player::GameConfig;

// `RoutineKey` appends the character's id, so stopping one character's recovery leaves the others
// lying.
constexpr const char* kRecoveryKey = "RecoveryCoroutine";
constexpr const char* kSlideFlagKey = "SlideTackleFlagRoutineKey";
constexpr float kFuryCharge = 0.99F;
/// More than any squared speed, so that a slide beats every run.
constexpr float kSlidingPriority = 10000;

float Gravity() {
    return glm::length(engine::Physics::Gravity());
}

} // namespace

void CharacterBehaviour::SetBallBehaviour(match::BallBehaviour* ball) {
    // Assigned before the action runs, so `HasBall` already gives the new answer inside it. The
    // catch handler reads the ball from here; the drop handler finds it null.
    _ball = ball;
    if (ball != nullptr) {
        CatchBall();
    } else {
        DropBall();
    }
}

void CharacterBehaviour::DefaultCatchBallHandler() {
    _ballHandler->HandleBall(*_ball);
    SetBoostLevel(0);
    SetBallOwners(BallOwners() + 1);
    // A catcher that stands keeps its state and starts no charge. A runner or a slider becomes a
    // dribbler and charges from empty, since the charge scales the shot.
    if (_state == CharacterStates::Running || _state == CharacterStates::Sliding) {
        SetState(CharacterStates::Dribbling);
        StartCharging(true);
    }
}

void CharacterBehaviour::DefaultDropBallHandler() {
    _ballHandler->ReleaseBall();
    // A character that is sliding or knocked down keeps its state when it loses the ball. The
    // tackle handler relies on this.
    if (IsOnTheRun()) {
        SetState(CharacterStates::Running);
        StartCharging(true);
    }
    SetBallOwners(BallOwners() - 1);
}

void CharacterBehaviour::DefaultShootHandler() {
    // A shot that was cut short, or asked for twice, must not leave a second kick waiting.
    _animation->ShotIt().Unsubscribe(this, &CharacterBehaviour::ShotAtAnim);
    _animation->ShotIt().Subscribe(this, &CharacterBehaviour::ShotAtAnim);
    // The direction is fixed when the shot is asked for, so turning during the clip does not bend
    // it. The kick itself waits for the animation's `ShotIt`.
    _shootDirection = GetObject().Forward();
    _startShotAnim.Raise();
    _shootReady = false;
    CoroutineController::DoAfterGivenTime(GameConfig::Instance().ShootCooldown,
                                          engine::Bind(this, [this] { _shootReady = true; }));
}

void CharacterBehaviour::ShotAtAnim() {
    _animation->ShotIt().Unsubscribe(this, &CharacterBehaviour::ShotAtAnim);
    // The ball may have been lost between the start of the clip and its strike.
    if (!HasBall()) {
        return;
    }
    _ball->Rigidbody().AddForce(ShotImpulse(), ForceMode::Impulse);
    _ball->SetLastShoot(this);
    _ball->SetGoalReason(match::GoalReason::Shoot);
    // The impulse above needs both the ball and the charge, so these are given up only after it.
    // The event comes last, when the shooter no longer has the ball.
    SetBallBehaviour(nullptr);
    _chargeAmount = 0;
    HitTheBall().Raise(*this);
}

Vec3 CharacterBehaviour::ShotImpulse() const {
    const GameConfig& config = GameConfig::Instance();
    const float fullPower = _stats.ShootingPower * config.ShootingFactor;
    const Vec3 up = GetObject().Up();
    if (!config.SpeedBasedElevationEnabled) {
        // Normalizing makes the elevation tilt the shot without strengthening it. With full power
        // 10, elevation 5 and charge 0.5, the impulse is 5 in all and climbs 1 for every 2
        // forward.
        return engine::Normalized(_shootDirection * fullPower + up * _stats.ShootingElevation) * fullPower *
               _chargeAmount;
    }
    // The harder the shot, the higher it rises. All the power goes along the ground, and the lift comes on top.
    const float mass = _ball->Rigidbody().Mass();
    const float power = fullPower * config.ElevatedShootingPowerScale * _chargeAmount;
    // The lift is the launch speed that reaches `rise` against gravity, times the mass. Power 10,
    // mass 0.5 and multiplier 0.04 give a rise of 0.8; with gravity 10 that takes a speed of 4, so
    // an impulse of 2.
    const float rise = engine::Clamp<float>(power / mass * config.ElevationMultiplier, 0, config.MaxElevation);
    return _shootDirection * power + up * (std::sqrt(2 * Gravity() * rise) * mass);
}

float CharacterBehaviour::ShootDistance() const {
    const match::SceneController* scene = match::SceneController::Instance();
    const match::GameFieldBehaviour* field = scene != nullptr ? scene->CurrentGameField() : nullptr;
    // Uses the field's ball, not `_ball`, so that a character without the ball gets an estimate
    // too. Without a scene, field or ball the distance is 0.
    const match::BallBehaviour* ball = field != nullptr ? field->Ball() : nullptr;
    if (ball == nullptr) {
        return 0;
    }
    const engine::Rigidbody& body = ball->Rigidbody();
    return std::abs(_chargeAmount * (_stats.ShootingPower - Gravity())) / body.Mass() * body.Drag();
}

void CharacterBehaviour::Slide(float power) {
    SetState(CharacterStates::Sliding);
    // A change of velocity, so the mass does not matter. Power 10, factor 1.2 and charge 0.5 add a
    // speed of 6; the charge is spent only afterwards.
    const float speed = power * GameConfig::Instance().SlidingFactor * _chargeAmount;
    _rigidbody->AddForce(GetObject().Forward() * speed, ForceMode::VelocityChange);
    _chargeAmount = 0;
}

void CharacterBehaviour::DefaultSlideTackleHandler() {
    Slide(_stats.SlidingPower);
    _isInSlideTackle = true;
}

void CharacterBehaviour::DefaultCelebratingSlideHandler(float power) {
    // The same push as the tackle, but `_isInSlideTackle` stays as it was.
    Slide(power);
}

void CharacterBehaviour::DefaultRecoveredFromSlideHandler() {
    CoroutineController::StartCoroutine(ClearSlideFlag(), kSlideFlagKey);
}

void CharacterBehaviour::ClearSlideTackle() {
    _isInSlideTackle = false;
    if (CoroutineController::IsCoroutineRunning(kSlideFlagKey)) {
        CoroutineController::StopCoroutine(kSlideFlagKey);
    }
}

engine::Routine CharacterBehaviour::ClearSlideFlag() {
    // The flag outlasts the slide until the next physics step, so a contact handled before then
    // still finds it set.
    co_await engine::WaitForFixedUpdate();
    _isInSlideTackle = false;
}

void CharacterBehaviour::OnTriggerEnter(engine::Collider& other) {
    const engine::Object& object = other.GetObject();
    if (object.Layer() != engine::Layers::Index("PlayerTriggers") || object.Tag() == GetObject().Tag()) {
        return;
    }
    // Comes before the event, so that its listeners already see the raised boost level.
    if (_chargeAmount > kFuryCharge && _boostLevel != 2 && _state == CharacterStates::Running && !HasBall() &&
        !IsBot()) {
        SetBoostLevel(2);
    }
    if (auto* opponent = object.GetComponentInParent<CharacterBehaviour>()) {
        CharacterCollided().Raise(*this, *opponent);
    }
}

float CharacterBehaviour::DefaultTacklePriorityHandler() const {
    const GameConfig& config = GameConfig::Instance();
    // With stat 1 and speed 6 this is 37. A ball handicap of 0.5 makes it 18.5, and a bot doubles
    // that to 37, as the stat counts again in the last factor. For the human, the configured
    // handicap replaces the 1 there.
    float priority = _stats.TacklePriority + engine::SqrMagnitude(_rigidbody->Velocity());
    if (_state == CharacterStates::Sliding) {
        priority += kSlidingPriority;
    }
    if (HasBall()) {
        priority *= config.BallCollisionSpeedHandicap;
    }
    const float handicap = config.PlayerCollisionHandicap;
    return priority * ((IsBot() ? 1 : handicap) + _stats.TacklePriority);
}

void CharacterBehaviour::ApplyTackleForce(const Vec3& force, bool behind) {
    _rigidbody->AddForce(force, ForceMode::VelocityChange);
    _animation->ApplyForce(force, behind);
}

bool CharacterBehaviour::DefaultTackleHandler(bool sliding) {
    // Must come before the ball is dropped: in a running state, the default drop would set Running
    // again and start a charge.
    SetState(CharacterStates::Tackled);
    AbortDetectFullStop();
    StopCharging();
    _chargeAmount = 0;
    _targetDirection.reset();
    _speed = 0;
    SetBoostLevel(0);
    // While the character is down, its trigger meets nobody. This and the layer last until
    // `RecoveredFromTackleInternal` runs.
    ToggleTriggers(false);
    GetObject().SetLayer(engine::Layers::Index("Ragdoll"));
    const bool hadBall = HasBall();
    if (hadBall) {
        SetBallBehaviour(nullptr);
    }

    const GameConfig& config = GameConfig::Instance();
    const float slidingStunFactor = config.SlidingTackleStunFactor;
    const float stun = config.TackleStunDuration * (sliding ? slidingStunFactor : 1);
    const float recovery = IsBot() ? config.TackleRecoveryDuration : config.TackleRecoveryDurationPlayer;
    CoroutineController::StartCoroutine(LieDown(stun, recovery), RoutineKey(kRecoveryKey), true);
    _body->FireCollisionParticle();
    return hadBall;
}

engine::Routine CharacterBehaviour::LieDown(float stun, float recovery) {
    co_await engine::WaitForSeconds(stun);
    bool landed = false;
    // Only unbroken time on the ground counts. With a recovery of 1 second, a body that lies for
    // 0.6 and is then lifted starts again from 0.
    for (float lain = 0; lain < recovery;) {
        const bool onGround = IsCharacterOnGround();
        // `landed` changes only on the ground, so the event is raised once, however often the body
        // bounces. A landing during the stun is reported after it.
        if (onGround && !std::exchange(landed, true)) {
            _falled.Raise(*this);
        }
        lain = onGround ? lain + engine::Time::DeltaTime() : 0;
        co_await engine::NextFrame();
    }
    RecoverFromTackle();
}

void CharacterBehaviour::StopRecovery() {
    CoroutineController::StopCoroutine(RoutineKey(kRecoveryKey));
}

void CharacterBehaviour::DefaultRecoverFromTackle() {
    // Gives only the grace period. The triggers and the layer come back separately, through
    // `FireRecoveredFromTackleEvent`.
    _invulnerable = true;
    CoroutineController::DoAfterGivenTime(GameConfig::Instance().InvulnerabilityPeriod,
                                          engine::Bind(this, [this] { _invulnerable = false; }));
}

void CharacterBehaviour::DefaultRecoveredFromTackleInternalHandler() {
    ToggleTriggers(true);
    GetObject().SetLayer(engine::Layers::Index("Player"));
}

void CharacterBehaviour::FireRecoveredFromTackleEvent() {
    // The action runs first, so that with the default one listeners find the triggers and the
    // layer restored.
    RecoveredFromTackleInternal();
    _recoveredFromTackle.Raise();
}

} // namespace quendrix::characters
