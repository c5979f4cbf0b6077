/*
 * Turns the ball's physics callbacks into game events and keeps the state that goes with them.
 * Contacts with characters pass through Touch, and a ball inside a goal passes to Score, which
 * picks the scorer and sets _isGoal; from then until Reset both paths are closed, while wall and
 * crossbar hits are still reported. The trail is an object of its own, outside the ball's
 * hierarchy, so this code has to move, switch and destroy it.
 */
#include "match/ball/ball_behaviour.h"

#include "characters/character_behaviour.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/renderer.h"
#include "match/ball/ball_trail_behaviour.h"
#include "match/contact/relays.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"

namespace quendrix::match {
namespace {

using characters::CharacterBehaviour;
using engine::Collider;

// One set serves all balls and is reached through engine::State, so a subscriber hears every ball
// and tells them apart by the reference it receives. The goal event carries no ball, just the
// goal's collider, the scorer and the reason.
struct BallEvents {
    engine::Event<BallBehaviour&, bool> activeStatusChanged;
    engine::Event<Collider&, CharacterBehaviour*, GoalReason> goal;
    engine::Event<Collider&, BallBehaviour&> collidedWithPlayer;
    engine::Event<BallBehaviour&, const engine::Collision&> collidedWithWall;
    engine::Event<BallBehaviour&> collidedWithCrossbar;
};

/// The effect leaves the ball, which it may outlive, and removes itself when it is over.
engine::Routine PlayOnce(engine::Ref<engine::ParticleSystem> particles, engine::Vec3 direction) {
    // Both parameters are taken by value, so the coroutine's frame keeps them alive while it is
    // suspended, long after ExplodeBall has returned. The lambda below may refer to particles for
    // the same reason.
    engine::Object& effect = particles->GetObject();
    effect.SetParent(nullptr);
    effect.SetRotation(engine::LookRotation(direction));
    particles->Play();
    co_await engine::WaitUntil([&particles] { return !particles->IsPlaying(); });
    effect.Destroy();
}

} // namespace

engine::Event<BallBehaviour&, bool>& BallBehaviour::ActiveStatusChanged() {
    return engine::State<BallEvents>().activeStatusChanged;
}

engine::Event<Collider&, CharacterBehaviour*, GoalReason>& BallBehaviour::Goal() {
    return engine::State<BallEvents>().goal;
}

engine::Event<Collider&, BallBehaviour&>& BallBehaviour::BallCollidedWithPlayer() {
    return engine::State<BallEvents>().collidedWithPlayer;
}

engine::Event<BallBehaviour&, const engine::Collision&>& BallBehaviour::BallCollidedWithWall() {
    return engine::State<BallEvents>().collidedWithWall;
}

engine::Event<BallBehaviour&>& BallBehaviour::BallCollidedWithCrossbar() {
    return engine::State<BallEvents>().collidedWithCrossbar;
}

// The trail and the goal particles may be absent, so each use of them tests for null first.
void BallBehaviour::Describe(engine::Fields& fields) {
    fields.Optional("goalParticles", _goalParticles);
    fields.Optional("trail", _trail);
    fields.Required("layerMask", _layerMask);
}

void BallBehaviour::SetLastShoot(CharacterBehaviour* shooter) {
    _lastShoot = shooter;
    if (shooter == nullptr) {
        _ballOwner = nullptr;
    }
}

void BallBehaviour::SetBallOwner(CharacterBehaviour* owner) {
    _ballOwner = owner;
}

// Reopens the ball for touches and goals and makes it visible again. The last shooter, the last
// touch and the goal reason keep their values, and a trail that ExplodeBall switched off stays off
// until ToggleTrail or the next OnEnable.
void BallBehaviour::Reset() {
    _isGoal = false;
    _renderer->SetEnabled(true);
}

void BallBehaviour::ToggleTrail(bool on) {
    if (_trail) {
        _trail->Toggle(on);
    }
}

// The exchange hands the particles over for good, because PlayOnce destroys their object at the
// end; a later call finds null and just hides the ball. The direction is the reversed velocity, so
// the burst faces back along the ball's path.
void BallBehaviour::ExplodeBall() {
    ToggleTrail(false);
    if (const auto particles = std::exchange(_goalParticles, nullptr)) {
        particles->StartRoutine(PlayOnce(particles, -_rigidbody->Velocity()));
    }
    _renderer->SetEnabled(false);
}

void BallBehaviour::OnLoaded() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    _ballCollider = GetComponent<Collider>();
    _renderer = GetObject().GetComponentInChildren<engine::Renderer>();
}

// The relay on a child object feeds the same handler as the ball's own trigger callback, which is
// one way for a single contact to reach Touch twice. The physics material is chosen here once, so
// a later change of the setting does not alter this ball; without a scene controller it keeps the
// material it has.
void BallBehaviour::OnStart() {
    if (auto* relay = GetObject().GetComponentInChildren<TriggerBehaviour>()) {
        relay->TriggerEnter().Subscribe(this, &BallBehaviour::OnTriggerEnter);
    }
    if (const SceneController* scene = SceneController::Instance()) {
        const bool bouncy = player::GameConfig::Instance().SpeedBasedElevationEnabled;
        _ballCollider->SetMaterial(bouncy ? scene->BouncyBallPhysicsMat : scene->DefaultBallPhysicsMat);
    }
    ToggleTrail(true);
}

void BallBehaviour::OnEnable() {
    ActiveStatusChanged().Raise(*this, true);
    // Cleared after the event, so an owner set by a subscriber during that event does not last.
    _ballOwner = nullptr;
    if (_trail) {
        _trail->Initialize();
    }
}

void BallBehaviour::OnDisable() {
    ActiveStatusChanged().Raise(*this, false);
}

void BallBehaviour::OnUpdate() {
    if (_rigidbody->IsSleeping()) {
        _rigidbody->WakeUp();
    }
}

void BallBehaviour::OnLateUpdate() {
    if (_trail) {
        // Initialize took the trail out of the ball's hierarchy, so it follows only because its
        // position is copied here, after the frame's updates.
        _trail->GetObject().SetPosition(GetObject().DrawnPosition());
    }
}

void BallBehaviour::OnDestroy() {
    if (_trail) {
        // Being detached, the trail would not go with the ball's own object.
        _trail->GetObject().Destroy();
    }
}

void BallBehaviour::OnTriggerEnter(Collider& other) {
    if (_layerMask.Contains(other.GetObject().Layer())) {
        Touch(other);
    }
}

void BallBehaviour::Touch(Collider& other) {
    engine::Object& toucher = other.GetObject();
    // With no subscriber the contact is not even recorded, so LastTouch keeps its earlier value.
    if (_isGoal || !BallCollidedWithPlayer().HasSubscribers()) {
        return;
    }
    // One touch arrives several times, from the ball's colliders and from the relay; a slide must kick only once.
    if (_lastTouch == &toucher && _lastTouchTime == engine::Time::Now()) {
        return;
    }
    // Recorded before the event is raised, so that subscribers already see this contact in
    // LastTouch and a repeat at the same time is dropped.
    _lastTouch = &toucher;
    _lastTouchTime = engine::Time::Now();
    BallCollidedWithPlayer().Raise(other, *this);
}

void BallBehaviour::OnTriggerStay(Collider& other) {
    const std::string& tag = other.GetObject().Tag();
    if (_isGoal || (tag != "HomeGoal" && tag != "AwayGoal")) {
        return;
    }
    const engine::Bounds goal = other.Bounds();
    const engine::Bounds ball = _ballCollider->Bounds();
    // Both corners of the ball's box must be inside, which means the whole ball is over the line.
    // With a goal from 10 to 12 along one axis, a ball from 9.9 to 10.2 does not count yet, and
    // one from 10.1 to 10.4 does. This is checked while the overlap lasts, since on entry the ball
    // is still partly outside.
    if (goal.Contains(ball.min) && goal.Contains(ball.max)) {
        Score(other);
    }
}

void BallBehaviour::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.GetObject().Layer() == engine::Layers::Index("BallBoundaries")) {
        BallCollidedWithWall().Raise(*this, collision);
    } else if (collision.GetObject().Tag() == "Crossbar") {
        BallCollidedWithCrossbar().Raise(*this);
    } else {
        // The first step of a contact gets the same loose-ball check as the later ones.
        OnCollisionStay(collision);
    }
}

void BallBehaviour::OnCollisionStay(const engine::Collision& collision) {
    // A ball that came loose inside a character's trigger never enters it, and would be shoved along for ever.
    const auto* character = collision.GetObject().GetComponent<CharacterBehaviour>();
    if (character != nullptr && !_ballOwner && character->ShootReady() &&
        character->State() == characters::CharacterStates::Running) {
        Touch(collision.collider);
    }
}

void BallBehaviour::Score(Collider& goal) {
    // Set before anything is raised, so a goal that is still overlapping the ball cannot score
    // again and subscribers see IsGoal as true.
    _isGoal = true;
    if (!player::GameConfig::Instance().CnEnabled) {
        ExplodeBall();
    }
    // A ball that still has an owner was carried in, which overrides whatever reason the last
    // SetGoalReason left.
    if (const MatchController* match = SceneController::CurrentMatch(); match != nullptr && match->BallHasOwner()) {
        _goalReason = GoalReason::Dribbling;
    }
    // The last shooter takes precedence. Otherwise the object touched last is used, searched
    // upwards because the collider may sit on a child of the character; with neither, the scorer
    // is null.
    CharacterBehaviour* scorer = _lastShoot.Get();
    if (scorer == nullptr && _lastTouch) {
        scorer = _lastTouch->GetComponentInParent<CharacterBehaviour>();
    }
    Goal().Raise(goal, scorer, _goalReason);
}

} // namespace quendrix::match
