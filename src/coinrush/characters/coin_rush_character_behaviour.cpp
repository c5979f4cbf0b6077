/*
 * Turns requests to move or halt into speed, heading and body velocity. Move and Halt only record
 * the wanted direction and a moving flag; each physics step then changes the speed, turns the
 * character and writes the velocity to the rigidbody. Alongside, a coroutine fills the charge
 * while the character keeps moving and lifts the speed level when it is full. The level picks the
 * entry of the stats' thresholds that caps the speed, so a change of level shows in the motion
 * from the next physics step.
 */
#include "coinrush/characters/coin_rush_character_behaviour.h"

#include <cmath>
#include <string>

#include "characters/body/player_body_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "progression/customization/customization_item_data.h"

namespace quendrix::coinrush {
namespace {

using engine::Vec3;
using foundation::CoroutineController;

constexpr engine::ParameterId kCelebrationHash = "celebration";
constexpr engine::ParameterId kSpeedHash = "speed";
constexpr engine::ParameterId kResetHash = "reset";
constexpr float kMinInput = 0.1F;
/// A halt loses speed this many times faster than a run gains it.
constexpr float kBrakeFactor = 10;

struct Events {
    engine::Event<CoinRushCharacterBehaviour&> characterRaging;
};

/// Degrees from `from` to `to` about the up axis, positive where `from` × `to` points up (and where it is zero).
float SignedAngle(const Vec3& from, const Vec3& to) {
    // A vector of nearly no length has no direction, and dividing by it would give no usable
    // angle.
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15F) {
        return 0;
    }
    // Rounding can push the cosine of parallel vectors just past 1, where acos yields NaN, hence
    // the clamp. From +Z to +X the cross product points up, so the result is 90; from +X to +Z it
    // is -90.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0F, 1.0F)));
    return glm::cross(from, to).y >= 0 ? angle : -angle;
}

} // namespace

engine::Event<CoinRushCharacterBehaviour&>& CoinRushCharacterBehaviour::CharacterRaging() {
    return engine::State<Events>().characterRaging;
}

void CoinRushCharacterBehaviour::Describe(engine::Fields& fields) {
    fields.Required("parameters", _parameters);
    fields.Required("characterBody", _characterBody);
    fields.Required("rigidBody", _rigidBody);
    fields.Optional("animator", _animator);
}

// This puts the authored stats back, so upgraded ones have to be handed to `UpdateStats` after it
// has run.
void CoinRushCharacterBehaviour::OnEnable() {
    _characterBody->SetCoinRushParent(GetObject(), Side == match::Side::Home);
    _characterStats = _parameters->Stats;
    _characterBody->Reset();
}

void CoinRushCharacterBehaviour::OnUpdate() {
    if (_animator) {
        _animator->SetFloat(kSpeedHash, _speed);
    }
}

bool CoinRushCharacterBehaviour::ValidateMovementInput(const Vec3& direction) {
    return glm::length(direction) > kMinInput;
}

// Can be called on every drag event: each valid call replaces the direction, but only the first
// after a halt starts the charge. Later calls leave charge and speed level alone.
void CoinRushCharacterBehaviour::Move(const Vec3& direction) {
    if (!ValidateMovementInput(direction)) {
        return;
    }
    _targetDirection = direction;
    if (!_move) {
        SetSpeedLevel(Running);
        CoroutineController::StartCoroutine(ChargeRoutine(), ChargeRoutineKey());
        _move = true;
    }
}

void CoinRushCharacterBehaviour::Halt() {
    // The routine ends by itself once the charge is full, so there may be nothing to stop. If it
    // is still going, it must stop before the charge is cleared, or it would write its own value
    // again in the next frame.
    const std::string key = ChargeRoutineKey();
    if (CoroutineController::IsCoroutineRunning(key)) {
        CoroutineController::StopCoroutine(key);
    }
    SetSpeedLevel(Running);
    _charge = 0;
    _move = false;
    _targetDirection = Vec3(0);
}

// The id keeps the characters apart, so that halting one does not stop the charge of another.
std::string CoinRushCharacterBehaviour::ChargeRoutineKey() const {
    return "ChargeRoutine" + std::to_string(Id());
}

// With a ChargeDuration of 2, the charge is 0.5 after one second. The first frame past two seconds
// ends the routine, so the charge can stay slightly above 1, such as 1.005 at 2.01 seconds, until
// `Halt` clears it.
engine::Routine CoinRushCharacterBehaviour::ChargeRoutine() {
    float time = 0;
    while (true) {
        co_await engine::NextFrame();
        time += engine::Time::DeltaTime();
        _charge = time / _characterStats.ChargeDuration;
        if (time > _characterStats.ChargeDuration) {
            SetSpeedLevel(Charged);
            co_return;
        }
    }
}

void CoinRushCharacterBehaviour::TryRaging() {
    if (_move) {
        // The level is set before the event is raised, so listeners already find the character
        // raging.
        SetSpeedLevel(Raging);
        CharacterRaging().Raise(*this);
    }
}

void CoinRushCharacterBehaviour::SetSpeedLevel(int level) {
    // Stored first, because `GetMaxSpeed` below reads it.
    _speedLevel = level;
    _characterBody->SetRunningLevel(level);
    if (_animator) {
        _animator->SetSpeed(std::clamp(_speed / GetInitialSpeedLimit(), 1.0F, GetMaxSpeed()));
    }
}

// With thresholds 5, 7 and 9, level 1 gives 7, and a level above 2 gives 9 like the last one. The
// empty list is handled first, as the clamp would otherwise get an upper bound of -1.
float CoinRushCharacterBehaviour::GetMaxSpeed() const {
    const auto& thresholds = _characterStats.RunningSpeedThresholds;
    if (thresholds.empty()) {
        return 0;
    }
    return thresholds[static_cast<std::size_t>(std::clamp(_speedLevel, 0, static_cast<int>(thresholds.size()) - 1))];
}

float CoinRushCharacterBehaviour::GetInitialSpeedLimit() const {
    const auto& thresholds = _characterStats.RunningSpeedThresholds;
    return thresholds.empty() ? 0 : thresholds.front();
}

const CharacterStats& CoinRushCharacterBehaviour::GetOriginalStats() const {
    return _parameters->Stats;
}

void CoinRushCharacterBehaviour::OnFixedUpdate() {
    constexpr float dt = engine::Time::kFixedStep;
    if (_move) {
        // The cap also works downwards: a character that halts from a rage and moves again while
        // still fast drops to the running limit at once.
        _speed = std::min(_speed + _characterStats.Acceleration * dt, GetMaxSpeed());
    } else {
        // With an acceleration of 4 a run gains 2 in half a second, while a halt loses 40 a second
        // and so stops from 8 in 0.2 seconds. The last step may overshoot zero, which the line
        // below the branches corrects.
        _speed -= kBrakeFactor * _characterStats.Acceleration * dt;
    }
    _speed = std::max(_speed, 0.0F);
    FaceTowardsAndMove();
}

void CoinRushCharacterBehaviour::FaceTowardsAndMove() {
    engine::Object& object = GetObject();
    Vec3 forward = engine::WithY(object.Forward(), 0);
    // Looking straight up or down leaves nothing on the ground plane, and normalizing that would
    // divide by zero.
    if (glm::length(forward) < 1e-6F) {
        forward = engine::kForward;
    }
    forward = glm::normalize(forward);
    // Tested again after flattening, since a mostly vertical direction can pass the test in
    // `Move`. While halted it is zero and fails, so the character brakes along its present
    // heading.
    const Vec3 wanted = engine::WithY(_targetDirection, 0);
    if (ValidateMovementInput(wanted)) {
        const float angle = SignedAngle(forward, wanted);
        if (angle != 0) {
            // At a standstill the turn is only capped; the formula would divide by zero.
            const float share = _speed > 0 ? _characterStats.Manevuerability * std::abs(angle) / _speed
                                           : _characterStats.MaxRotationSpeed;
            // With a manevuerability of 0.5, 90 degrees to go and a speed of 9, the share is 5
            // degrees. At speed 3 it would be 15, which a maximum of 8 cuts to 8. The sign of the
            // angle is put back last.
            const float turn = std::copysign(std::min(share, _characterStats.MaxRotationSpeed), angle);
            forward = glm::normalize(glm::angleAxis(glm::radians(turn), engine::kUp) * forward);
        }
    }
    const Vec3 velocity = _rigidBody->Velocity();
    // The vertical part is kept, so that falling is not cancelled in each step.
    _rigidBody->SetVelocity(Vec3(forward.x * _speed, velocity.y, forward.z * _speed));
    object.SetRotation(engine::LookRotation(forward));
}

void CoinRushCharacterBehaviour::Reset() {
    GetObject().SetRotation(engine::kNoRotation);
    Stop();
}

void CoinRushCharacterBehaviour::OnDisable() {
    Stop();
}

void CoinRushCharacterBehaviour::Stop() {
    Halt();
    if (_animator) {
        _animator->SetTrigger(kResetHash);
        _speed = 0;
        _animator->SetFloat(kSpeedHash, 0);
    }
    if (_rigidBody) {
        _rigidBody->SetVelocity(Vec3(0));
    }
}

void CoinRushCharacterBehaviour::SetSkinData(const progression::UniformItemData* uniform,
                                             const progression::HatItemData* hat) {
    _uniform = uniform;
    _hat = hat;
    if (uniform != nullptr) {
        _characterBody->SetCharacterUniform(uniform->UniformMaterial.Get());
    }
    if (hat != nullptr) {
        _characterBody->SetCharacterHat(hat->HatModel());
    }
    // Repeated here because the side may have been assigned after `OnEnable` passed it on.
    _characterBody->SetCoinRushParent(GetObject(), Side == match::Side::Home);
}

void CoinRushCharacterBehaviour::Celebrate() {
    if (_animator) {
        _animator->SetTrigger(kCelebrationHash);
    }
}

} // namespace quendrix::coinrush
