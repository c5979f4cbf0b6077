#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace quendrix::engine {
class ParticleSystem;
class Renderer;
class Rigidbody;
} // namespace quendrix::engine

namespace quendrix::characters {
class CharacterBehaviour;
}

namespace quendrix::match {

class BallTrailBehaviour;
enum class GoalReason;

/// The ball: it finds goals, reports what it touches, and remembers who played it last.
class BallBehaviour final : public engine::Component {
public:
    /// The ball's object was switched on (true) or off.
    static engine::Event<BallBehaviour&, bool>& ActiveStatusChanged();
    /// The goal's trigger, the scorer (null when nobody had touched the ball) and how it was scored.
    static engine::Event<engine::Collider&, characters::CharacterBehaviour*, match::GoalReason>& Goal();
    /// The collider is the character's trigger, or its body when that runs into a loose ball.
    static engine::Event<engine::Collider&, BallBehaviour&>& BallCollidedWithPlayer();
    static engine::Event<BallBehaviour&, const engine::Collision&>& BallCollidedWithWall();
    static engine::Event<BallBehaviour&>& BallCollidedWithCrossbar();

    void Describe(engine::Fields& fields) override;

    engine::Rigidbody& Rigidbody() const { return *_rigidbody; }
    engine::Collider& BallCollider() const { return *_ballCollider; }
    engine::Renderer& Renderer() const { return *_renderer; }

    /// How the ball was last sent goalwards.
    match::GoalReason GoalReason() const { return _goalReason; }
    void SetGoalReason(match::GoalReason reason) { _goalReason = reason; }
    /// From a goal until `Reset`, no further goal and no touch of a character is reported.
    bool IsGoal() const { return _isGoal; }

    /// The object of the trigger that the ball entered last, or null.
    engine::Object* LastTouch() const { return _lastTouch.Get(); }
    characters::CharacterBehaviour* LastShoot() const { return _lastShoot.Get(); }
    /// Null also clears the owner.
    void SetLastShoot(characters::CharacterBehaviour* shooter);
    characters::CharacterBehaviour* BallOwner() const { return _ballOwner.Get(); }
    void SetBallOwner(characters::CharacterBehaviour* owner);

    void Reset();
    void ToggleTrail(bool on);
    /// Hides the ball in a burst of confetti.
    void ExplodeBall();

private:
    void OnLoaded() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    void Touch(engine::Collider& other);
    void Score(engine::Collider& goal);

    engine::Ref<engine::ParticleSystem> _goalParticles;
    engine::Ref<BallTrailBehaviour> _trail;
    engine::LayerMask _layerMask;
    match::GoalReason _goalReason{};
    bool _isGoal = false;

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _ballCollider;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Object> _lastTouch;
    double _lastTouchTime = 0;
    engine::Ref<characters::CharacterBehaviour> _lastShoot;
    engine::Ref<characters::CharacterBehaviour> _ballOwner;
};

} // namespace quendrix::match
