/*
 * Drives a body's animator from its character's state and movement, and passes the progress of the
 * clips back. `OnLoaded` wires up the clip events, and `Initialize` must bind a character before
 * `Move`, `ApplyForce` or a state change can be handled. Each `Move` turns the body and refreshes
 * the animator's parameters, while `OnStateChanged` clears slides and starts knock-downs. The
 * slide flags are shared by state changes, clip events and `UpdateAnimator`, so the order in which
 * they are written matters.
 */
#include "characters/body/animation_behaviour.h"

#include "characters/body/ragdoll_helper.h"
#include "characters/character_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"

namespace quendrix::characters {
namespace {

using engine::ParameterId;
using engine::Time;
using engine::Vec3;
using player::GameConfig;

// Those that are written at every physics step.
constexpr ParameterId kForward = "Forward";
constexpr ParameterId kTurn = "Turn";
constexpr ParameterId kLean = "Lean";
constexpr ParameterId kOnGround = "OnGround";
constexpr ParameterId kSlide = "Slide";
constexpr ParameterId kSlideAmount = "SlideAmount";
constexpr ParameterId kBendForward = "BendForward";

constexpr int kHappyLayer = 1;
// The fall forward is spread over both layers, which are always given the same weight.
constexpr int kFallingForwardLayers[] = {2, 3};
constexpr int kFuryLayer = 4;
constexpr int kSadLayer = 6;
constexpr int kAskBallLayer = 7;

constexpr float kDampSeconds = 0.1F;
constexpr int kSadVariants = 6;
/// Speed times degrees turned in a second, at which the body leans as far as it goes.
constexpr float kFullLean = 2400;

} // namespace

void AnimationBehaviour::Describe(engine::Fields& fields) {
    fields.Required("ragdollHelper", _ragdollHelper);
    fields.Optional("stationaryTurnSpeed", _stationaryTurnSpeed);
    fields.Optional("movingTurnSpeed", _movingTurnSpeed);
}

void AnimationBehaviour::OnLoaded() {
    _animator = GetComponent<engine::Animator>();
    // These names must match the events set in the clips. A slide or shot whose closing event
    // never came would stay open until a knock-down, a state change or `Reset` cleared what it
    // can.
    _animator->ClipEvent("Shot").Subscribe(this, &AnimationBehaviour::Shot);
    _animator->ClipEvent("ShotDone").Subscribe(this, &AnimationBehaviour::ShotDone);
    _animator->ClipEvent("SlideGetUpStarted").Subscribe(this, &AnimationBehaviour::SlideGetUpStarted);
    _animator->ClipEvent("SlideDone").Subscribe(this, &AnimationBehaviour::SlideDone);
    _animator->ClipEvent("GetUpCompleted").Subscribe(this, &AnimationBehaviour::GetUpCompleted);
}

// `Dispose` has to come before a second call, because it unsubscribes only from the character that
// is held at that moment.
void AnimationBehaviour::Initialize(CharacterBehaviour& character) {
    _characterBehaviour = &character;
    character.StateChanged().Subscribe(this, &AnimationBehaviour::OnStateChanged);
    character.StartShotAnim().Subscribe(this, &AnimationBehaviour::OnStartShotAnim);
    character.RecoveredFromTackle().Subscribe(this, &AnimationBehaviour::OnRecoveredFromTackle);
}

void AnimationBehaviour::Dispose() {
    // The pointer is cleared as it is read, so a second call finds null and only resets. `Reset`
    // itself needs no character.
    if (const auto character = std::exchange(_characterBehaviour, nullptr)) {
        character->StateChanged().Unsubscribe(this, &AnimationBehaviour::OnStateChanged);
        character->StartShotAnim().Unsubscribe(this, &AnimationBehaviour::OnStartShotAnim);
        character->RecoveredFromTackle().Unsubscribe(this, &AnimationBehaviour::OnRecoveredFromTackle);
    }
    Reset();
}

void AnimationBehaviour::Reset() {
    _ragdollHelper->Reset();
    _animator->SetTrigger("Reset");
    _animator->SetInt(kSlide, 0);
    // The closing handlers are called directly, since clips that are cut off may not raise their
    // events. `ClearGetUp` is used in place of `GetUpCompleted`, which would also tell listeners
    // that the character is up.
    ShotDone();
    ClearGetUp();
    Happy(false);
    Sad(false);
    CallForPass(false);
    _slideOnKnees = false;
    // Counts as no slide in progress, until the next change of state clears it.
    _slideDone = true;
}

// The direction is brought into the body's own space, so z is how far it moves ahead and x how far
// to the side. The angle between them is how far the body has yet to turn.
void AnimationBehaviour::Move(const Vec3& move) {
    engine::Object& body = GetObject();
    const Vec3 local = engine::WithY(glm::inverse(body.Rotation()) * engine::ClampMagnitude(move, 1), 0);
    // The arc tangent of two zeros is half a circle when one of them is negative.
    const float turnAmount = local == Vec3(0) ? 0 : std::atan2(local.x, local.z);
    if (!_slideOnKnees) {
        // The farther off the body is, the faster it turns. For travel straight to the right, z is
        // 0 and the angle about 1.57 radians, so at the default 180 it turns about 283 degrees a
        // second, or 5.7 degrees in a step of 0.02 seconds.
        const float degrees = engine::Lerp(_stationaryTurnSpeed, _movingTurnSpeed, local.z) * turnAmount;
        body.SetLocalRotation(body.LocalRotation() * engine::AngleAxis(degrees * Time::DeltaTime(), engine::kUp));
    }
    UpdateAnimator(local.z, turnAmount);
    Lean();
}

void AnimationBehaviour::UpdateAnimator(float forwardAmount, float turnAmount) {
    const CharacterBehaviour& character = *_characterBehaviour;
    const bool sliding = character.State() == CharacterStates::Sliding;
    const bool fury = character.BoostLevel() == 2;
    // Boost level 1 sends a fixed 2, above the 1 of a full run. Level 2 keeps the real amount and
    // shows as fury instead, through the bend, the layer and the doubled speed.
    _animator->SetFloat(kForward, character.BoostLevel() == 1 ? 2 : forwardAmount, kDampSeconds, Time::DeltaTime());
    _animator->SetFloat(kTurn, turnAmount, kDampSeconds, Time::DeltaTime());
    _animator->SetBool(kOnGround, character.IsCharacterOnGround());
    _animator->SetFloat(kSlideAmount, sliding && _slideOnKnees ? 1 : 0);
    // A slide that outlasts its clip must not start the clip again.
    _animator->SetInt(kSlide, sliding && !_slideDone ? 1 : 0);
    _animator->SetBool(kBendForward, fury);
    _animator->SetLayerWeight(kFuryLayer, fury ? 1 : 0);
    // While the character gets up from a slide, the speed set by `SlideGetUpStarted` must stand.
    // Without this check the next physics step would overwrite it.
    if (!_slideGettingUp) {
        const float runningSpeed = GameConfig::Instance().AnimationRunningSpeedMultiplier;
        _animator->SetSpeed(fury ? 2 : runningSpeed);
    }
}

void AnimationBehaviour::Lean() {
    const Vec3 heading = _characterBehaviour->GetObject().Forward();
    const float turned = engine::SignedAngle(std::exchange(_heading, heading), heading, engine::kUp);
    // The turn since the last call is divided by the fixed step, so this must run once in each
    // physics step. A speed of 8 with a turn of 150 degrees a second gives 1200, which is half a
    // full lean.
    const float lean = _characterBehaviour->Speed() * turned / Time::kFixedStep / kFullLean;
    _animator->SetFloat(kLean, engine::Clamp(lean, -1.0F, 1.0F), kDampSeconds, Time::DeltaTime());
}

void AnimationBehaviour::Happy(bool on) {
    _animator->SetBool("Happy", on);
    _animator->SetLayerWeight(kHappyLayer, on ? 1 : 0);
}

// The variant is drawn only when switching on, so switching off does not change the pose as it
// ends.
void AnimationBehaviour::Sad(bool on) {
    if (on) {
        _animator->SetFloat("SadParam", static_cast<float>(engine::Random().Range(0, kSadVariants)));
    }
    _animator->SetBool("Sad", on);
    _animator->SetLayerWeight(kSadLayer, on ? 1 : 0);
}

void AnimationBehaviour::CallForPass(bool on) {
    _animator->SetBool("AskBall", on);
    _animator->SetLayerWeight(kAskBallLayer, on ? 1 : 0);
}

// Must come before the change to the tackled state, because `KnockDown` reads `_behind` at once.
void AnimationBehaviour::ApplyForce(const Vec3& force, bool behind) {
    const GameConfig& config = GameConfig::Instance();
    const bool boids = match::GameController::Instance()->BoidsEnabled();
    const float along = boids ? config.BoidsRagdollTackleFactor : config.RagdollTackleFactor;
    const float up = boids ? config.BoidsRagdollTackleFactorVertical : config.RagdollTackleFactorVertical;
    // The mass ratio fits a push meant for the character to its ragdoll. A force of (10, 2, 0)
    // with factors 2 along and 3 up, and masses 40 and 80, becomes (20, 6, 0) and then (10, 3, 0).
    _force = force * Vec3(along, up, along) * (_ragdollHelper->Mass() / _characterBehaviour->Rigidbody().Mass());
    _behind = behind;
}

void AnimationBehaviour::OnStateChanged(CharacterBehaviour& /*character*/, CharacterStates state) {
    // Cleared on every change, so that a new slide may start its clip. The old knock-down is also
    // undone before `KnockDown` sets up the next one.
    _slideDone = false;
    _slideGettingUp = false;
    SetFallingForward(false);
    _animator->SetFloat("Tackled", -1);
    if (state == CharacterStates::Tackled) {
        KnockDown();
    }
}

void AnimationBehaviour::KnockDown() {
    // The shot's clip is cut short, and would otherwise play again after the get-up.
    ShotDone();
    if (_characterBehaviour->IsBot()) {
        // The ragdoll is switched on first and pushed only after the fixed update. `_force` is
        // read at that later moment, not when the call is scheduled.
        _ragdollHelper->SetRagdollEnabled(true);
        foundation::CoroutineController::DoAfterFixedUpdate(
            engine::Bind(this, [this] { _ragdollHelper->Push(_force); }));
    } else if (_behind) {
        // A human hit from behind falls through the layers, and one hit otherwise through the
        // `Tackled` parameter.
        SetFallingForward(true);
    } else {
        _animator->SetFloat("Tackled", 1);
    }
}

void AnimationBehaviour::SetFallingForward(bool on) {
    for (const int layer : kFallingForwardLayers) {
        _animator->SetLayerWeight(layer, on ? 1 : 0);
    }
}

void AnimationBehaviour::OnRecoveredFromTackle() {
    // The human was never a ragdoll, so its body has not left the character and no position needs
    // mending.
    if (!_characterBehaviour->IsBot()) {
        _animator->SetFloat("Tackled", -1);
        return;
    }
    // The character joins its body where that got up, and keeps its own facing: `Move` swings the body round to it.
    _characterBehaviour->GetObject().SetPosition(GetObject().Position());
    // Has to follow the move of the character. Done first, it would pull the body back to where
    // the character was left, and the place where it got up would be lost.
    GetObject().SetLocalPosition(Vec3(0));
}

void AnimationBehaviour::OnStartShotAnim() {
    // Stays set until `ShotDone`, which is run by the clip's own event, by a knock-down or by
    // `Reset`.
    _animator->SetInt("Shot", 1);
}

void AnimationBehaviour::ShotDone() {
    _animator->SetInt("Shot", 0);
}

void AnimationBehaviour::SlideGetUpStarted() {
    // From here until `SlideDone` or a change of state, `UpdateAnimator` leaves the playing speed
    // alone.
    _slideGettingUp = true;
    _animator->SetSpeed(GameConfig::Instance().SlideGetUpAnimSpeed);
}

void AnimationBehaviour::SlideDone() {
    // Holds only until the next `UpdateAnimator`, which puts the running or fury speed back.
    _animator->SetSpeed(1);
    _slideDone = true;
    _slideGettingUp = false;
    _animator->SetInt(kSlide, 0);
}

void AnimationBehaviour::GetUpCompleted() {
    // The parameters are cleared before the event is raised, so listeners find the get-up already
    // over.
    ClearGetUp();
    _getUpDone.Raise();
}

void AnimationBehaviour::ClearGetUp() {
    _animator->SetFloat("GetUpFromBack", 0);
    _animator->SetFloat("GetUpFromBelly", 0);
}

} // namespace quendrix::characters
