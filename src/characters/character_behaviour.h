#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "characters/character_actions.h"
#include "characters/character_stats.h"
#include "engine/scene/template.h"
#include "match/teams/team_data.h"

namespace quendrix::engine {
class Rigidbody;
}
namespace quendrix::match {
class BallBehaviour;
class BallHandlingBehaviour;
class TriggerBehaviour;
} // namespace quendrix::match

namespace quendrix::characters {

class AnimationBehaviour;
class PlayerBodyBehaviour;

enum class CharacterStates { Idle, Running, Dribbling, Sliding, Tackled };
enum class RoleType { GoalKeeper, DefensivePlayer, OffensivePlayer };

/// One footballer on the pitch, the human's or a bot. It runs, steers, charges and holds the ball; whatever happens to
/// it in a match goes through its `CharacterActions`, which its driver may replace.
class CharacterBehaviour final : public engine::Component {
public:
    CharacterBehaviour();

    static engine::Event<CharacterBehaviour&, bool>& ActiveStatusChanged();
    /// This character's trigger met that of an opponent.
    static engine::Event<CharacterBehaviour&, CharacterBehaviour&>& CharacterCollided();
    static engine::Event<CharacterBehaviour&>& HitTheBall();
    /// Catches less drops since the match was prepared. No rule reads it.
    static int BallOwners();
    static void SetBallOwners(int count);

    /// Raised by every assignment, also of the same state.
    engine::Event<CharacterBehaviour&, CharacterStates>& StateChanged() { return _stateChanged; }
    engine::Event<>& StartShotAnim() { return _startShotAnim; }
    /// The first touch of the ground after a knock-down.
    engine::Event<CharacterBehaviour&>& Falled() { return _falled; }
    engine::Event<>& RecoveredFromTackle() { return _recoveredFromTackle; }

    // Setting up.

    /// Follow it with `InvalidateConfiguration`.
    void SetCharacterParameters(const CharacterStats& stats) { _stats = stats; }
    void InvalidateConfiguration() { SetBoostLevel(_boostLevel); }
    const match::TeamData& Team() const { return _team; }
    /// Also gives the character the team's body, uniform and hat.
    void SetTeam(const match::TeamData& team);
    match::Side Side() const { return _side; }
    void SetSide(match::Side side);
    void SetBody(const engine::Template& body);
    void DeleteBody();
    RoleType Role() const { return _role; }
    void AssignRole(RoleType role) { _role = role; }
    /// The kick-off spot.
    engine::Object* InitialPosition() const { return _initialPosition.Get(); }
    void SetInitialPosition(engine::Object* position) { _initialPosition = position; }
    void ResetToPosition(const engine::Vec3& position, const engine::Vec3& lookDir);
    void ToggleTriggers(bool on);

    /// These two are null while the character has no body.
    PlayerBodyBehaviour* Body() const { return _body.Get(); }
    AnimationBehaviour* Animation() const { return _animation.Get(); }
    engine::Rigidbody& Rigidbody() const { return *_rigidbody; }
    engine::Collider& CharacterCollider() const { return *_characterCollider; }

    // The actions: each of these calls the installed entry of its name, and the `Default...` below is its default.

    const CharacterActions& Actions() const { return *_actions; }
    /// Safe from inside an action.
    void SetActions(CharacterActions actions);

    void Initialize(match::MatchController& matchController) { Pinned()->Initialize(matchController); }
    void OnGoal(match::Side scorerSide, CharacterBehaviour* scorer) { Pinned()->Goal(scorerSide, scorer); }
    void StartTheMatch() { Pinned()->StartMatch(); }
    void OnMatchEnded(const match::MatchStatistics& statistics) { Pinned()->MatchEnded(statistics); }
    /// Knocks the character down; `sliding` is of the tackler. Returns whether it lost the ball.
    bool HandleTackle(bool sliding) { return Pinned()->HandleTackle(sliding); }
    void RecoverFromTackle() { Pinned()->RecoverFromTackle(); }
    void Shoot() { Pinned()->Shoot(); }
    void SlideTackle() { Pinned()->SlideTackle(); }
    void CelebratingSlide(float power) { Pinned()->CelebratingSlide(power); }
    /// Of two who collide, the higher wins.
    float TacklePriority() const { return Pinned()->TacklePriority(); }
    void RecoverFromSlide() { Pinned()->RecoverFromSlide(); }
    void RecoveredFromTackleInternal() { Pinned()->RecoveredFromTackleInternal(); }
    void OnFullyCharged() { Pinned()->FullyCharged(); }
    void CatchBall() { Pinned()->CatchBall(); }
    void DropBall() { Pinned()->DropBall(); }
    void Reset() { Pinned()->Reset(); }
    /// Also runs when the character is switched off, so it may run more than once.
    void Dispose() { Pinned()->Dispose(); }

    void DefaultInitialize(match::MatchController& matchController);
    void DefaultUpdate();
    void DefaultFixedUpdate();
    void DefaultGoal(match::Side scorerSide, CharacterBehaviour* scorer);
    void DefaultStartMatch();
    void DefaultMatchEnded(const match::MatchStatistics& statistics);
    bool DefaultTackleHandler(bool sliding);
    void DefaultRecoverFromTackle();
    void DefaultShootHandler();
    void DefaultSlideTackleHandler();
    void DefaultCelebratingSlideHandler(float power);
    float DefaultTacklePriorityHandler() const;
    void DefaultRecoveredFromSlideHandler();
    void DefaultRecoveredFromTackleInternalHandler();
    void DefaultFullyChargedHandler() {}
    void DefaultCatchBallHandler();
    void DefaultDropBallHandler();
    void DefaultResetHandler();
    void DefaultDisposeHandler();

    // Running.

    CharacterStates State() const { return _state; }
    void SetState(CharacterStates state);
    void StartRunning();
    /// Brakes. With the ball this is the shot; the human, if charged enough, slides.
    void StopRunning();
    const std::optional<engine::Vec3>& TargetDirection() const { return _targetDirection; }
    void SetTargetDirection(const std::optional<engine::Vec3>& direction) { _targetDirection = direction; }
    /// Calls back with false once the character stands, or with true after `AbortDetectFullStop`. One runs at a time.
    void DetectFullStop(std::function<void(bool aborted)> onComplete);
    void AbortDetectFullStop();
    /// Advances the speed by one physics step.
    void ApplyAcceleration(float acceleration);
    float ActualAcceleration() const { return _actualAcceleration; }
    void SetActualAcceleration(float acceleration) { _actualAcceleration = acceleration; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// The setter takes the speed before the boost level's configured factor; the getter applies it.
    float TopSpeed() const;
    void SetTopSpeed(float speed) { _topSpeed = speed; }
    float NormalizedSpeed() const { return _speed > 0 ? _speed / TopSpeed() : 0; }
    /// 0 normal, 1 boost (a full charge without the ball), 2 fury (the human, charged, touched an opponent).
    int BoostLevel() const { return _boostLevel; }
    void SetBoostLevel(int level);
    /// 0..1.
    float ChargeAmount() const { return _chargeAmount; }
    void SetChargeAmount(float amount) { _chargeAmount = amount; }
    /// With `renew` the charge is emptied at once; without, at the next frame, unless it is full.
    void StartCharging(bool renew);
    void StopCharging();
    float CoveredDistance() const { return _coveredDistance; }
    void SetCoveredDistance(float distance) { _coveredDistance = distance; }
    /// The velocity before the last physics step.
    const engine::Vec3& PreUpdateVelocity() const { return _preUpdateVelocity; }
    /// While it is a ragdoll, whether that touches the field.
    bool IsCharacterOnGround() const;

    // The ball.

    bool HasBall() const { return static_cast<bool>(_ball); }
    match::BallBehaviour* BallBehaviour() const { return _ball.Get(); }
    /// Runs the catch action, or for null the drop action.
    void SetBallBehaviour(match::BallBehaviour* ball);
    /// The kick itself, at the strike of the shot's clip.
    void ShotAtAnim();
    /// False for a moment after a shot, so that the shooter does not catch it.
    bool ShootReady() const { return _shootReady; }
    float ShootingPower() const { return _stats.ShootingPower; }
    /// Roughly how far a shot with the present charge would go.
    float ShootDistance() const;
    float SnappingAngle() const { return _stats.SnappingAngle; }
    void SetSnappingAngle(float angle) { _stats.SnappingAngle = angle; }

    // Tackles.

    /// Comes before `HandleTackle`. `force` is a change of velocity.
    void ApplyTackleForce(const engine::Vec3& force, bool behind);
    /// Ends a knock-down: runs the `RecoveredFromTackleInternal` action, then raises `RecoveredFromTackle`.
    void FireRecoveredFromTackleEvent();
    float TacklePriorityMultiplier() const { return _stats.TacklePriority; }
    void SetTacklePriorityMultiplier(float multiplier) { _stats.TacklePriority = multiplier; }
    bool IsInSlideTackle() const { return _isInSlideTackle; }
    void SetIsInSlideTackle(bool sliding) { _isInSlideTackle = sliding; }
    /// Ends the slide at once, and calls off the clearing of the flag that a slide's end leaves pending. That clearing
    /// is shared by all characters: while one is pending, the end of another's slide leaves its flag set.
    void ClearSlideTackle();
    bool Invulnerable() const { return _invulnerable; }

    // The match.

    /// Outside a match nobody is.
    bool IsBot() const;
    bool MatchStarted() const { return _matchStarted; }
    bool Happy() const { return _happy; }
    void SetHappy(bool happy) { _happy = happy; }
    bool Sad() const { return _sad; }
    void SetSad(bool sad) { _sad = sad; }

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { Pinned()->Update(); }
    void OnFixedUpdate() override { Pinned()->FixedUpdate(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    /// Keeps the actions alive through a call that replaces them.
    std::shared_ptr<const CharacterActions> Pinned() const { return _actions; }
    std::string RoutineKey(const char* name) const { return name + std::to_string(Id()); }
    bool IsOnTheRun() const { return _state == CharacterStates::Running || _state == CharacterStates::Dribbling; }

    void UnbindAnimation();
    void Steer(const engine::Vec3& direction);
    void OnFullStop(bool aborted);
    void Slide(float power);
    engine::Vec3 ShotImpulse() const;
    void StopRecovery();
    engine::Routine WaitForFullStop();
    engine::Routine Charge();
    engine::Routine LieDown(float stun, float recovery);
    engine::Routine ClearSlideFlag();

    engine::Event<CharacterBehaviour&, CharacterStates> _stateChanged;
    engine::Event<> _startShotAnim;
    engine::Event<CharacterBehaviour&> _falled;
    engine::Event<> _recoveredFromTackle;
    std::shared_ptr<const CharacterActions> _actions;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _characterCollider;
    engine::Ref<match::TriggerBehaviour> _trigger;
    engine::Ref<match::BallHandlingBehaviour> _ballHandler;
    engine::Ref<PlayerBodyBehaviour> _body;
    engine::Ref<AnimationBehaviour> _animation;
    engine::Ref<match::BallBehaviour> _ball;
    engine::Ref<engine::Object> _initialPosition;

    match::TeamData _team;
    match::Side _side = match::Side::None;
    RoleType _role = RoleType::GoalKeeper;
    CharacterStats _stats;

    CharacterStates _state = CharacterStates::Idle;
    std::optional<engine::Vec3> _targetDirection;
    engine::Vec3 _previousPosition{0};
    engine::Vec3 _preUpdateVelocity{0};
    engine::Vec3 _shootDirection{0};
    int _boostLevel = 0;
    float _topSpeed = 0;
    float _speed = 0;
    float _actualAcceleration = 0;
    float _chargeAmount = 0;
    float _coveredDistance = 0;
    bool _touchingGround = false;
    bool _matchStarted = false;
    bool _shootReady = true;
    bool _isInSlideTackle = false;
    bool _invulnerable = false;
    bool _happy = false;
    bool _sad = false;
};

} // namespace quendrix::characters
