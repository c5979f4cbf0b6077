// A character's life: how it is set up, what a match tells it, and how it is put away. Its running is in
// character_running.cpp, and its shots and tackles are in character_duels.cpp.

#include "characters/character_behaviour.h"

#include "characters/body/animation_behaviour.h"
#include "characters/body/complexion.h"
#include "characters/body/player_body_behaviour.h"
#include "characters/player_controller.h"
#include "engine/core/state.h"
#include "engine/physics/collider.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "match/ball/ball_handling_behaviour.h"
#include "match/contact/relays.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"
#include "progression/customization/customization_item_data.h"

namespace quendrix::characters {
namespace {

using foundation::KivObjectPoolManager;

// One set for all characters, reached through the static accessors below. A subscriber to one of
// these events hears every character, and tells them apart by the first argument.
struct Shared {
    engine::Event<CharacterBehaviour&, bool> activeStatusChanged;
    engine::Event<CharacterBehaviour&, CharacterBehaviour&> characterCollided;
    engine::Event<CharacterBehaviour&> hitTheBall;
    int ballOwners = 0;
};

} // namespace

engine::Event<CharacterBehaviour&, bool>& CharacterBehaviour::ActiveStatusChanged() {
    return engine::State<Shared>().activeStatusChanged;
}

engine::Event<CharacterBehaviour&, CharacterBehaviour&>& CharacterBehaviour::CharacterCollided() {
    return engine::State<Shared>().characterCollided;
}

engine::Event<CharacterBehaviour&>& CharacterBehaviour::HitTheBall() {
    return engine::State<Shared>().hitTheBall;
}

int CharacterBehaviour::BallOwners() {
    return engine::State<Shared>().ballOwners;
}

void CharacterBehaviour::SetBallOwners(int count) {
    engine::State<Shared>().ballOwners = count;
}

// Every action call dereferences `_actions`, so a full set of defaults must be there before any
// driver takes over.
CharacterBehaviour::CharacterBehaviour() {
    SetActions(CharacterActions(*this));
}

void CharacterBehaviour::SetActions(CharacterActions actions) {
    // Swaps the pointer and leaves the old set untouched: an action that is running, and has just
    // replaced itself, goes on from the copy that `Pinned` holds.
    _actions = std::make_shared<const CharacterActions>(std::move(actions));
}

void CharacterBehaviour::OnLoaded() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    _characterCollider = GetComponent<engine::Collider>();
    _ballHandler = GetComponent<match::BallHandlingBehaviour>();
    // Inactive objects are searched too, because `ToggleTriggers` switches this very object off.
    _trigger = GetObject().GetComponentInChildren<match::TriggerBehaviour>(engine::Search::IncludeInactive);
}

void CharacterBehaviour::OnEnable() {
    ActiveStatusChanged().Raise(*this, true);
}

void CharacterBehaviour::OnDisable() {
    // Listeners are told while the body and the subscriptions still exist; `Dispose` then takes
    // them away.
    ActiveStatusChanged().Raise(*this, false);
    Dispose();
}

void CharacterBehaviour::SetTeam(const match::TeamData& team) {
    _team = team;
    // Comes before the uniform and the hat, which are put on the new body. A team without uniform
    // data gives a null material, one without hat data an empty template.
    SetBody(team.PlayerBodyTemplate);
    _body->SetCharacterUniform(team.UniformData != nullptr ? team.UniformData->UniformMaterial.Get() : nullptr);
    _body->SetCharacterHat(team.HatData != nullptr ? team.HatData->HatModel() : engine::Template());
}

void CharacterBehaviour::SetSide(match::Side side) {
    GetObject().SetTag(side == match::Side::Home ? "HomeTeam" : "AwayTeam");
    _side = side;
}

void CharacterBehaviour::SetBody(const engine::Template& body) {
    DeleteBody();
    _body = KivObjectPoolManager::Spawn<PlayerBodyBehaviour>(body, &GetObject());
    _body->SetParent(*this);
    _animation = _body->GetComponent<AnimationBehaviour>();
    _animation->Initialize(*this);
}

void CharacterBehaviour::DeleteBody() {
    // The animation sits on the body, so it is unhooked before the body goes back to the pool.
    UnbindAnimation();
    // The member is cleared before the body is reset, so a second call finds nothing to do and
    // cannot recycle the same body twice.
    if (const auto body = std::exchange(_body, nullptr)) {
        body->Reset();
        KivObjectPoolManager::Recycle(*body);
    }
}

void CharacterBehaviour::UnbindAnimation() {
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->Dispose();
        // A shot may still be waiting for its strike. Left subscribed, this character would kick
        // when the pooled body plays a shot for its next owner.
        animation->ShotIt().Unsubscribe(this, &CharacterBehaviour::ShotAtAnim);
    }
}

void CharacterBehaviour::ResetToPosition(const engine::Vec3& position, const engine::Vec3& lookDir) {
    // The default reset does not let go of the ball, so that happens here. On the run, the default
    // drop starts a new charge, which the reset at the end stops again.
    if (HasBall()) {
        SetBallBehaviour(nullptr);
    }
    GetObject().SetPosition(position);
    GetObject().SetRotation(engine::LookRotation(lookDir));
    StopRunning();
    Reset();
}

void CharacterBehaviour::ToggleTriggers(bool on) {
    _trigger->GetObject().SetActive(on);
}

bool CharacterBehaviour::IsBot() const {
    const match::MatchController* match = match::SceneController::CurrentMatch();
    // Worked out on each call, by comparing with whichever character the player controller holds
    // at that moment.
    return match != nullptr && match->PlayerController().GetPlayer() != this;
}

void CharacterBehaviour::DefaultInitialize(match::MatchController& /*matchController*/) {
    SetState(CharacterStates::Idle);
    _previousPosition = GetObject().Position();
    _ballHandler->Initialize(*this);
    ToggleTriggers(true);
    GetObject().SetLayer(engine::Layers::Index("Player"));
    // Removing the handler first keeps it at one subscription when a character is initialized
    // again without having been disposed of.
    _trigger->TriggerEnter().Unsubscribe(this, &CharacterBehaviour::OnTriggerEnter);
    _trigger->TriggerEnter().Subscribe(this, &CharacterBehaviour::OnTriggerEnter);
    // `OnTriggerEnter` tells opponents from teammates by the tag of the trigger it meets.
    // `SetSide` tags only the character's object, so it must come before this.
    _trigger->GetObject().SetTag(GetObject().Tag());
    _touchingGround = true;
    _rigidbody->SetMass(player::GameConfig::Instance().PlayerMass);
    if (_body) {
        _body->Complexion().Vary();
    }
}

void CharacterBehaviour::DefaultStartMatch() {
    _matchStarted = true;
    // Undoes the kinematic state that the default reset leaves, in which forces do not move the
    // character.
    _rigidbody->SetKinematic(false);
}

void CharacterBehaviour::DefaultGoal(match::Side scorerSide, CharacterBehaviour* /*scorer*/) {
    // The side decides, not the scorer: when it is Home, home characters are happy and away ones
    // sad.
    _happy = scorerSide == _side;
    _sad = !_happy;
    if (_body) {
        _animation->Happy(_happy);
        _animation->Sad(_sad);
        _body->StopRunningParticles();
    }
}

void CharacterBehaviour::DefaultMatchEnded(const match::MatchStatistics& statistics) {
    _happy = statistics.Winner() == _side;
    _sad = !_happy;
}

void CharacterBehaviour::DefaultResetHandler() {
    SetState(CharacterStates::Idle);
    _speed = 0;
    SetBoostLevel(0);
    _targetDirection.reset();
    _rigidbody->SetKinematic(true);
    _happy = false;
    _sad = false;
    _matchStarted = false;
    if (_animation) {
        _animation->Reset();
    }
    // Also the layer: a character that is reset while it is down would otherwise play on as a ghost.
    DefaultRecoveredFromTackleInternalHandler();
    if (_body) {
        _body->Reset();
    }
    // These end the work that runs over time. A knock-down left running would later call
    // `RecoverFromTackle` on a character that is already back on its spot.
    AbortDetectFullStop();
    StopCharging();
    StopRecovery();
}

void CharacterBehaviour::DefaultDisposeHandler() {
    if (match::GameController::Terminating()) {
        return;
    }
    // Unhooked first, so that the reset below skips the animation. The body is deleted last,
    // because the installed reset action may still use it.
    UnbindAnimation();
    _trigger->TriggerEnter().Unsubscribe(this, &CharacterBehaviour::OnTriggerEnter);
    Reset();
    DeleteBody();
}

} // namespace quendrix::characters
