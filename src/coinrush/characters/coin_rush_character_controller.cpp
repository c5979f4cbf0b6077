/*
 * Connects the human's drag input and the knock-outs of a run to the player's character. Enabling
 * it creates the indicator, applies upgrades and skin, and opens the input once the run has
 * started, whether that happened before or comes later by event. A drag then moves the character
 * and a release halts it. Contact is only announced here; the rage, vibration and coin follow when
 * a knock-out event comes back that names this controller as the knocker. Disabling it undoes the
 * subscriptions and clears the flags, so that it can be enabled again.
 */
#include "coinrush/characters/coin_rush_character_controller.h"

#include "audio/vibration_controller.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/characters/coin_rush_player_indicator.h"
#include "coinrush/coin_rush_controller.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "match/cameras/camera_controller.h"
#include "match/input/drag_handler.h"
#include "match/scene_controller.h"
#include "progression/upgrades/upgrade_calculations.h"
#include "progression/upgrades/upgrade_controller.h"

namespace quendrix::coinrush {
namespace {

using engine::Vec3;
using match::DragHandler;

constexpr float kCoinSmall = 0.3F;
constexpr float kCoinBig = 0.7F;
constexpr float kCoinPopSeconds = 0.16F;

// Being in an unnamed namespace, this type is distinct from the `Events` structs of other source
// files, so each has its own entry in `engine::State`.
struct Events {
    engine::Event<CoinRushCharacterController&, CoinRushCharacterController&> triggerEnter;
    engine::Event<CoinRushCharacterController&, CoinRushCharacterController&> ragdolled;
    engine::Event<> characterStopped;
};

// Null when there is no scene controller, and whatever the scene holds otherwise, so callers have
// to test it.
CoinRushController* CurrentRun() {
    const match::SceneController* scene = match::SceneController::Instance();
    return scene != nullptr ? scene->CoinRushController() : nullptr;
}

} // namespace

engine::Event<CoinRushCharacterController&, CoinRushCharacterController&>&
CoinRushCharacterController::TriggerEnterNotification() {
    return engine::State<Events>().triggerEnter;
}

engine::Event<CoinRushCharacterController&, CoinRushCharacterController&>&
CoinRushCharacterController::RagdolledNotification() {
    return engine::State<Events>().ragdolled;
}

engine::Event<>& CoinRushPlayerController::CharacterStopped() {
    return engine::State<Events>().characterStopped;
}

void CoinRushCharacterController::Describe(engine::Fields& fields) {
    fields.Required("character", _character);
}

void CoinRushPlayerController::Describe(engine::Fields& fields) {
    CoinRushCharacterController::Describe(fields);
    fields.Required("indicatorPrefab", _indicatorPrefab);
    fields.Required("coinObject", _coinObject);
    fields.Optional("coinDuration", _coinDuration);
}

void CoinRushPlayerController::OnEnable() {
    CoinRushController::MatchStarted().Subscribe(this, &CoinRushPlayerController::CoinRushStarted);
    RagdolledNotification().Subscribe(this, &CoinRushPlayerController::OnAgentRagdollEnabled);

    _indicator = &_indicatorPrefab.Instantiate<CoinRushPlayerIndicator>(&GetObject());
    _indicator->Initialize(match::CameraController::Instance()->GameCamera(), Character());

    if (CoinRushController* run = CurrentRun()) {
        CoinRushCharacterBehaviour& character = Character();
        // The upgrades start from the authored stats, not from the character's current ones, so
        // enabling the player again does not stack them.
        const auto upgradable = progression::UpgradeController::CreateUpgradableStats(
            character.GetOriginalStats(), progression::UpgradeController::GetPlayerUpgrades(), &PlayerUpgradeHandler);
        character.UpdateStats(upgradable.GetStats());
        // Must come before `SetSkinData`, which hands the side on to the body.
        character.Side = match::Side::Home;
        character.SetSkinData(run->PlayerUniform, run->PlayerHat);
        // A player that is enabled in the middle of a run has missed the start event, so the input
        // is opened directly. The flag goes first, because `EnableInput` does nothing without it.
        if (run->IsMatchStarted()) {
            _matchStart = true;
            EnableInput();
        }
    }
}

void CoinRushPlayerController::OnDisable() {
    RagdolledNotification().Unsubscribe(this, &CoinRushPlayerController::OnAgentRagdollEnabled);
    DragHandler::DragInProgress().Unsubscribe(this, &CoinRushPlayerController::OnDrag);
    DragHandler::PointerUp().Unsubscribe(this, &CoinRushPlayerController::OnPointerUp);
    DragHandler::DragEnd().Unsubscribe(this, &CoinRushPlayerController::OnDragEnd);
    CoinRushController::MatchStarted().Unsubscribe(this, &CoinRushPlayerController::CoinRushStarted);
    // Losing the character counts as a stop for listeners, even if the finger is still down.
    CharacterStopped().Raise();
    // The member is emptied before the indicator is destroyed, so it no longer refers to it
    // afterwards.
    if (const auto indicator = std::exchange(_indicator, nullptr)) {
        indicator->GetObject().Destroy();
    }
    if (DragHandler* drag = DragHandler::Instance()) {
        drag->Toggle(false);
    }
    // Both flags have to fall: a leftover `_inputEnabled` would make the next `EnableInput` return
    // without subscribing to the drag events just dropped.
    _inputEnabled = false;
    _matchStart = false;
    if (_coinObject) {
        engine::KillTweens(*_coinObject);
        _coinObject->SetActive(false);
    }
}

// Works on a copy, so the authored stats stay as they are. The set bonuses are cleared before the
// upgrades are applied.
CharacterStats CoinRushPlayerController::PlayerUpgradeHandler(const CharacterStats& stats,
                                                              const player::GameUpgrades& upgrades) {
    CharacterStats upgraded = CharacterStats::WithoutSetBonuses(stats);
    progression::UpgradeCalculations::ApplySpeedUpgrade(upgraded, upgrades.SpeedLevel, 1);
    progression::UpgradeCalculations::ApplyAgilityUpgrade(upgraded, upgrades.AgilityLevel, 1);
    return upgraded;
}

void CoinRushPlayerController::CoinRushStarted() {
    _matchStart = true;
    EnableInput();
}

void CoinRushPlayerController::EnableInput() {
    // Callers may come early or repeatedly: before the start nothing happens, and a second call
    // does not subscribe the handlers again.
    if (_inputEnabled || !_matchStart) {
        return;
    }
    DragHandler::DragInProgress().Subscribe(this, &CoinRushPlayerController::OnDrag);
    DragHandler::PointerUp().Subscribe(this, &CoinRushPlayerController::OnPointerUp);
    DragHandler::DragEnd().Subscribe(this, &CoinRushPlayerController::OnDragEnd);
    DragHandler::Instance()->Toggle(true);
    _inputEnabled = true;
}

void CoinRushPlayerController::OnDrag(const Vec3& worldDirection, const Vec3& /*screenDirection*/) {
    Character().Move(worldDirection);
}

// Lifting the finger may reach both this and `OnDragEnd`. Halting twice does no harm, as the
// second call finds no charge routine and sets the same values; the stop event is raised only
// here.
void CoinRushPlayerController::OnPointerUp() {
    Character().Halt();
    CharacterStopped().Raise();
}

void CoinRushPlayerController::OnDragEnd() {
    Character().Halt();
}

void CoinRushPlayerController::OnTriggerEnter(engine::Collider& other) {
    // Only a moving player knocks others over; whoever runs into a standing one causes no
    // notification from here.
    if (!Character().IsMoving()) {
        return;
    }
    // The collider may sit on a child of the character, so the controller is looked up through the
    // parents. That can also lead back to this very controller, which is left out.
    if (auto* controller = other.GetObject().GetComponentInParent<CoinRushCharacterController>()) {
        if (controller != this) {
            NotifyTriggerEnter(*controller);
        }
    }
}

void CoinRushPlayerController::OnAgentRagdollEnabled(CoinRushCharacterController& /*knocked*/,
                                                     CoinRushCharacterController& knocker) {
    // The event is shared by all characters, so knock-outs by others arrive here too.
    if (&knocker != this) {
        return;
    }
    Character().TryRaging();
    audio::VibrationController::Vibrate(audio::VibrationIntensity::Soft);
    ShowCoin();
}

void CoinRushPlayerController::ShowCoin() {
    if (_coinRoutine.IsRunning()) {
        engine::KillTweens(*_coinObject);
        _coinRoutine.Stop();
    }
    _coinRoutine = StartRoutine(CoinRoutine());
}

engine::Routine CoinRushPlayerController::CoinRoutine() {
    engine::Object& coin = *_coinObject;
    coin.SetActive(true);
    coin.SetLocalScale(Vec3(kCoinSmall));
    engine::TweenScale(coin, Vec3(kCoinBig), kCoinPopSeconds).SetEase(engine::Ease::OutBack);
    // The wait begins together with the growing, not after it. With the default of 0.6 seconds the
    // coin grows for 0.16, stands for 0.44 and then shrinks for 0.16, so it shows for 0.76 seconds
    // in all.
    co_await engine::WaitForSeconds(_coinDuration);
    // The coin is switched off only when the shrinking has finished, or it would vanish at full
    // size.
    engine::TweenScale(coin, Vec3(kCoinSmall), kCoinPopSeconds).SetEase(engine::Ease::InQuad).OnComplete(this, [this] {
        _coinRoutine = {};
        _coinObject->SetActive(false);
    });
}

} // namespace quendrix::coinrush
