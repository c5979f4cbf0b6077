#pragma once

#include "characters/character_controller.h"
#include "characters/character_stats.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace quendrix::engine {
class Object;
}

namespace quendrix::characters {

enum class CharacterStates;

/// Drives the human's character from the drag input, one character at a time, for the length of a match.
class PlayerController final : public CharacterController {
public:
    PlayerController();

    /// Lets go of the character for good.
    void Dispose();
    /// Null before the first take-over, and once the character is destroyed.
    CharacterBehaviour* GetPlayer() const { return _player.Get(); }

    /// Input cannot be turned on before the first kick-off, which turns it on.
    void TurnOnInput();
    void TurnOffInput();

    /// True when the charge is complete, false when it is lost.
    engine::Event<bool>& FullyCharged() { return _fullyCharged; }
    engine::Event<bool>& FuryModeActivated() { return _furyModeActivated; }

    static CharacterStats PlayerUpgradeHandler(const CharacterStats& stats, const player::GameUpgrades& upgrades);

private:
    CharacterActions OnAssumeControl(CharacterBehaviour& character) override;
    void OnDismissControl(CharacterBehaviour& character) override;

    void ApplyStats();
    void ShowChargeBar();
    void InitializePlayer();
    void DisposePlayer();
    CharacterActions BuildActions();

    void OnDragBegin();
    void OnDrag(engine::Vec3 worldDirection, engine::Vec3 screenDirection);
    void OnDragEnd();
    void OnPointerUp();

    bool HandleTackle(bool sliding);
    float TacklePriorityHandler() const;
    void RecoverFromTackleHandler();
    void RecoverFromSlideInternal();
    void RecoverPlayerInputOnChracterStateChanged(CharacterBehaviour& character, CharacterStates state);
    void OnFullyCharged();
    void OnBallChangedHands();
    void OnChargeLost();
    void ShowFullCharge(bool on);
    void PublishFuryModeActivatedEvent(bool on) { _furyModeActivated.Raise(on); }

    engine::Event<bool> _fullyCharged;
    engine::Event<bool> _furyModeActivated;
    engine::Ref<CharacterBehaviour> _player;
    engine::Ref<engine::Object> _bottomViewObject;
    bool _inControl = false;
    bool _inputEnabled = false;
    bool _matchStart = false;
};

} // namespace quendrix::characters
