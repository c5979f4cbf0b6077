#pragma once

#include "coinrush/character_stats.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace quendrix::player {
struct GameUpgrades;
}

namespace quendrix::coinrush {

class CoinRushCharacterBehaviour;
class CoinRushPlayerIndicator;
struct CoinRushStatistics;

/// What drives a CoinRush character: the human's controller or a bot's.
class CoinRushCharacterController : public engine::Component {
public:
    /// The notifier touched the other.
    static engine::Event<CoinRushCharacterController&, CoinRushCharacterController&>& TriggerEnterNotification();
    /// The knock-out of the mode: the knocked, then the knocker.
    static engine::Event<CoinRushCharacterController&, CoinRushCharacterController&>& RagdolledNotification();

    void Describe(engine::Fields& fields) override;

    void NotifyTriggerEnter(CoinRushCharacterController& other) { TriggerEnterNotification().Raise(*this, other); }
    void NotifyRagdollEnabled(CoinRushCharacterController& other) { RagdolledNotification().Raise(*this, other); }

    CoinRushCharacterBehaviour& Character() const { return *_character; }

private:
    engine::Ref<CoinRushCharacterBehaviour> _character;
};

/// The human's control of the run: a drag steers, lifting the finger halts, and running into a bot knocks it over,
/// which sends the character into a rage and flashes a coin over its head.
class CoinRushPlayerController final : public CoinRushCharacterController {
public:
    /// The finger was lifted, or the character was taken away.
    static engine::Event<>& CharacterStopped();

    void Describe(engine::Fields& fields) override;

    /// Once per life, and only in a run that has started.
    void EnableInput();
    void ShowCoin();
    bool InputEnabled() const { return _inputEnabled; }
    /// The configuration's stats with the player's speed and agility upgrades; the set bonuses do not count here.
    static CharacterStats PlayerUpgradeHandler(const CharacterStats& stats, const player::GameUpgrades& upgrades);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void CoinRushStarted();
    void OnAgentRagdollEnabled(CoinRushCharacterController& knocked, CoinRushCharacterController& knocker);
    void OnDrag(const engine::Vec3& worldDirection, const engine::Vec3& screenDirection);
    void OnPointerUp();
    void OnDragEnd();
    engine::Routine CoinRoutine();

    engine::Template _indicatorPrefab;
    engine::Ref<engine::Object> _coinObject;
    float _coinDuration = 0.6F;
    engine::RoutineHandle _coinRoutine;
    engine::Ref<CoinRushPlayerIndicator> _indicator;
    bool _inputEnabled = false;
    bool _matchStart = false;
};

} // namespace quendrix::coinrush
