/*
 * Passes the human's drag input to the character under control and answers that character's
 * actions with input locks, vibration and charge effects. A take-over sets `_player`, applies the
 * team's stats, builds the bar, prepares the input and returns the action handlers. Two gates
 * stand before the input: `TurnOnInput` subscribes to the drag events once the match has started,
 * and `ToggleDrag` shuts dragging off during slides and tackles until a recovery handler opens it.
 * `DisposePlayer` undoes the take-over.
 */
#include "characters/player_controller.h"

#include "audio/vibration_controller.h"
#include "characters/body/animation_behaviour.h"
#include "characters/body/complexion.h"
#include "characters/body/player_body_behaviour.h"
#include "characters/indicator/player_bottom_view.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/cameras/camera_controller.h"
#include "match/game_controller.h"
#include "match/input/drag_handler.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"
#include "progression/upgrades/upgrade_controller.h"

namespace quendrix::characters {
namespace {

using audio::VibrationController;
using audio::VibrationIntensity;
using engine::Bind;
using foundation::CoroutineController;
using match::DragHandler;

constexpr const char* kResetPlayerForNoInputRoutineKey = "ResetPlayerForNoInput";
constexpr float kNoInputSeconds = 0.3F;

void ToggleDrag(bool on) {
    DragHandler::Instance()->Toggle(on);
}

bool IsFingerDown() {
    return DragHandler::Instance()->Pressed();
}

bool IsOffItsFeet(CharacterStates state) {
    return state == CharacterStates::Sliding || state == CharacterStates::Tackled;
}

} // namespace

PlayerController::PlayerController() {
    match::MatchController::MatchStarted().Subscribe(this, &PlayerController::TurnOnInput);
}

// `DisposePlayer` clears `_inControl`, so a character already let go is not dismissed a second
// time. The last call releases the input even when there is no character left to dismiss.
void PlayerController::Dispose() {
    match::MatchController::MatchStarted().Unsubscribe(this, &PlayerController::TurnOnInput);
    if (_inControl && _player) {
        DismissControl(*_player);
    }
    TurnOffInput();
}

CharacterStats PlayerController::PlayerUpgradeHandler(const CharacterStats& stats,
                                                      const player::GameUpgrades& upgrades) {
    return Upgraded(stats, upgrades, 1);
}

CharacterActions PlayerController::OnAssumeControl(CharacterBehaviour& character) {
    // `_player` is kept after a dismissal, so it is null only at the first take-over or once the
    // last character is destroyed. A plain switch between characters leaves the complexion alone.
    if (!_player) {
        character.Body()->Complexion().Restore();
    }
    _player = &character;
    _inControl = true;
    ApplyStats();
    character.Body()->FurryModeActivated().Subscribe(this, &PlayerController::PublishFuryModeActivatedEvent);
    character.InvalidateConfiguration();
    ShowChargeBar();
    InitializePlayer();
    return BuildActions();
}

void PlayerController::OnDismissControl(CharacterBehaviour& /*character*/) {
    DisposePlayer();
}

void PlayerController::ApplyStats() {
    const match::TeamData& team = _player->Team();
    CharacterStats stats = match::SceneController::Instance()->GetPlayerStats();
    // The set bonuses go in first, so they are part of the stats that the upgrade controller works
    // from.
    stats.SetBonuses = team.EquippedSet.SetBonuses;
    _player->SetCharacterParameters(
        progression::UpgradeController::CreateUpgradableStats(stats, team.TeamUpgrades, PlayerUpgradeHandler)
            .GetStats());
}

void PlayerController::ShowChargeBar() {
    auto& view =
        match::SceneController::Instance()->PlayerFillBarPrefab.Instantiate<PlayerBottomView>(&_player->GetObject());
    view.Initialize(match::CameraController::Instance()->GameCamera(), *_player);
    _bottomViewObject = &view.GetObject();
}

void PlayerController::InitializePlayer() {
    TurnOnInput();
    _player->Animation()->CallForPass(false);
    // A character taken over in mid-slide or while tackled must not be dragged yet; its next state
    // change decides whether dragging is allowed.
    if (IsOffItsFeet(_player->State())) {
        _player->StateChanged().Subscribe(this, &PlayerController::RecoverPlayerInputOnChracterStateChanged);
    } else {
        ToggleDrag(true);
    }
    if (!IsFingerDown()) {
        // Looks again when the time is up: a finger put down after 0.2 seconds and held keeps the
        // character in play, while a screen untouched at 0.3 seconds puts it to rest. A destroyed
        // character, or one that is a bot by then, is left alone.
        const auto rest = [this] {
            if (!IsFingerDown() && _player && !_player->IsBot()) {
                _player->Reset();
            }
        };
        CoroutineController::DoAfterGivenTime(kNoInputSeconds, Bind(this, rest), kResetPlayerForNoInputRoutineKey);
    }
}

void PlayerController::DisposePlayer() {
    _inControl = false;
    TurnOffInput();
    if (match::GameController::Terminating()) {
        return;
    }
    if (_matchStart) {
        // The character may have been put to rest for want of input, and its next driver expects it in play.
        _player->StartTheMatch();
    }
    if (PlayerBodyBehaviour* body = _player->Body()) {
        body->FurryModeActivated().Unsubscribe(this, &PlayerController::PublishFuryModeActivatedEvent);
        body->ToggleFullChargeParticle(false);
        _player->SetBoostLevel(0);
    }
    _player->StateChanged().Unsubscribe(this, &PlayerController::RecoverPlayerInputOnChracterStateChanged);
    // The pending check reads `_player` when it fires, so left running it could put the next
    // character to rest too early.
    CoroutineController::StopCoroutine(kResetPlayerForNoInputRoutineKey);
    // The reference is emptied before the bar is destroyed, so a second call finds nothing to
    // destroy.
    if (const auto bar = std::exchange(_bottomViewObject, nullptr)) {
        bar->Destroy();
    }
}

CharacterActions PlayerController::BuildActions() {
    CharacterActions actions(*_player);
    actions.StartMatch = Bind(this, [this] {
        _player->DefaultStartMatch();
        // Stays true for the life of the controller, so a character taken over later gets its
        // input at once in `InitializePlayer`.
        _matchStart = true;
    });
    actions.HandleTackle = Bind(this, &PlayerController::HandleTackle);
    actions.RecoverFromTackle = Bind(this, &PlayerController::RecoverFromTackleHandler);
    actions.Shoot = Bind(this, [this] {
        _player->DefaultShootHandler();
        VibrationController::Vibrate(VibrationIntensity::Soft);
    });
    actions.SlideTackle = Bind(this, [this] {
        _player->DefaultSlideTackleHandler();
        ToggleDrag(false);
    });
    actions.CelebratingSlide = Bind(this, [this](float power) {
        _player->DefaultCelebratingSlideHandler(power);
        ToggleDrag(false);
    });
    actions.TacklePriority = Bind(this, &PlayerController::TacklePriorityHandler);
    actions.RecoverFromSlide = Bind(this, &PlayerController::RecoverFromSlideInternal);
    actions.FullyCharged = Bind(this, &PlayerController::OnFullyCharged);
    actions.CatchBall = Bind(this, [this] {
        _player->DefaultCatchBallHandler();
        OnBallChangedHands();
    });
    actions.DropBall = Bind(this, [this] {
        _player->DefaultDropBallHandler();
        OnBallChangedHands();
    });
    actions.Reset = Bind(this, [this] {
        _player->DefaultResetHandler();
        ShowFullCharge(false);
    });
    actions.Dispose = Bind(this, [this] {
        // The character goes back to the pool, and may be in the next match before this controller is disposed.
        DismissControl(*_player);
        // `_player` is still set here, because dismissing does not clear it.
        _player->DefaultDisposeHandler();
    });
    return actions;
}

// Called both by the `MatchStarted` event and by `InitializePlayer`, in either order. The first
// flag keeps the drag handlers from being subscribed twice, the second holds the input back until
// the character's `StartMatch` action has run.
void PlayerController::TurnOnInput() {
    if (_inputEnabled || !_matchStart) {
        return;
    }
    DragHandler::DragBegin().Subscribe(this, &PlayerController::OnDragBegin);
    DragHandler::DragInProgress().Subscribe(this, &PlayerController::OnDrag);
    DragHandler::DragEnd().Subscribe(this, &PlayerController::OnDragEnd);
    DragHandler::PointerUp().Subscribe(this, &PlayerController::OnPointerUp);
    _inputEnabled = true;
}

void PlayerController::TurnOffInput() {
    DragHandler::DragBegin().Unsubscribe(this, &PlayerController::OnDragBegin);
    DragHandler::DragInProgress().Unsubscribe(this, &PlayerController::OnDrag);
    DragHandler::DragEnd().Unsubscribe(this, &PlayerController::OnDragEnd);
    DragHandler::PointerUp().Unsubscribe(this, &PlayerController::OnPointerUp);
    _inputEnabled = false;
}

// The character may be at rest for want of input, so it is put in play before it is told to run.
void PlayerController::OnDragBegin() {
    _player->StartTheMatch();
    _player->StartRunning();
}

void PlayerController::OnDrag(engine::Vec3 worldDirection, engine::Vec3 /*screenDirection*/) {
    _player->SetTargetDirection(worldDirection);
}

void PlayerController::OnDragEnd() {
    _player->StopRunning();
}

// Lifting the finger costs the charge; the end of a drag by itself only stops the run.
void PlayerController::OnPointerUp() {
    _player->StopRunning();
    OnChargeLost();
}

// The charge is lost on every tackle, even when the default handler reports that the ball was
// kept. That handler's answer is passed on as the result.
bool PlayerController::HandleTackle(bool sliding) {
    const bool lostBall = _player->DefaultTackleHandler(sliding);
    ToggleDrag(false);
    OnChargeLost();
    VibrationController::Vibrate(sliding ? VibrationIntensity::Normal : VibrationIntensity::Soft);
    return lostBall;
}

// With boids on, the default priority is scaled by the configured factor: a priority of 2 and a
// factor of 1.5 give 3. With boids off it stays 2.
float PlayerController::TacklePriorityHandler() const {
    const float priority = _player->DefaultTacklePriorityHandler();
    const bool boids = match::GameController::Instance()->BoidsEnabled();
    return boids ? priority * player::GameConfig::Instance().BoidsPlayerTacklePriority : priority;
}

void PlayerController::RecoverFromTackleHandler() {
    _player->DefaultRecoverFromTackle();
    _player->AbortDetectFullStop();
    if (IsFingerDown() && _player->ActualAcceleration() > 0) {
        _player->StartRunning();
    } else {
        _player->StopRunning();
    }
    _player->FireRecoveredFromTackleEvent();
    ToggleDrag(true);
}

void PlayerController::RecoverFromSlideInternal() {
    _player->DefaultRecoveredFromSlideHandler();
    _player->AbortDetectFullStop();
    // Not at once: a waiting drag would start a run, which the end of the slide then turns back into standing.
    CoroutineController::DoAfterGivenTime(0, Bind(this, [] { ToggleDrag(true); }));
}

// Listens for one change only. Going from sliding to tackled leaves dragging off, and
// `RecoverFromTackleHandler` turns it on later.
void PlayerController::RecoverPlayerInputOnChracterStateChanged(CharacterBehaviour& character, CharacterStates state) {
    character.StateChanged().Unsubscribe(this, &PlayerController::RecoverPlayerInputOnChracterStateChanged);
    if (!IsOffItsFeet(state)) {
        ToggleDrag(true);
    }
}

void PlayerController::OnFullyCharged() {
    ShowFullCharge(true);
    // A happy or sad character still shows the particles, but subscribers are not told.
    // `OnChargeLost` has no such check, so they can get false without a true before it.
    if (!_player->Happy() && !_player->Sad()) {
        _fullyCharged.Raise(true);
    }
}

void PlayerController::OnBallChangedHands() {
    OnChargeLost();
    VibrationController::Vibrate(VibrationIntensity::Soft);
}

void PlayerController::OnChargeLost() {
    ShowFullCharge(false);
    _fullyCharged.Raise(false);
}

void PlayerController::ShowFullCharge(bool on) {
    if (PlayerBodyBehaviour* body = _player->Body()) {
        body->ToggleFullChargeParticle(on);
    }
}

} // namespace quendrix::characters
