/*
 * Keeps the player's energy between zero and the configured maximum and restores it over time.
 * Initialization credits the periods that passed while the game was away, and the frame update
 * credits those that end during play. Spending, regeneration and rewards all go through
 * SetCurrentEnergy, which clamps, stores, requests a save, notifies and restarts the countdown.
 * The countdown is derived from the stored time of the last regeneration, so that time must be
 * moved before regenerated energy is set.
 */
#include "progression/energy/energy_controller.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "screens/popups/energy_popup.h"
#include "stats/player_stats.h"

namespace quendrix::progression {
namespace {

using engine::DateTime;
using player::GameConfig;
using player::PlayerData;

int MaxEnergy() {
    return GameConfig::Instance().MaxEnergy;
}

double PeriodSeconds() {
    return 60.0 * GameConfig::Instance().EnergyRegenTime;
}

double SecondsSinceLastRegen() {
    return (DateTime::UtcNow() - PlayerData::Instance().LastEnergyRegenTime()).TotalSeconds();
}

/// No more than a full bar.
int Units(double periods) {
    // Clamping comes before the cast, since a very long absence could exceed the range of int. A
    // negative count, as after the clock was set back, gives 0.
    return static_cast<int>(std::clamp<double>(periods, 0, MaxEnergy()));
}

} // namespace

void EnergyController::Initialize() {
    _energyEnabledOnInitialize = GameConfig::Instance().EnableEnergy;
    const double away = SecondsSinceLastRegen();
    const int gain = Units(away / PeriodSeconds());
    if (gain > 0) {
        // The part of a period left over counts towards the next unit. With periods of 600 seconds
        // and 1500 away, gain is 2 and 300 seconds carry over. A gain of a whole bar drops the
        // rest.
        const double carried = gain == MaxEnergy() ? 0 : away - PeriodSeconds() * gain;
        PlayerData::Instance().SetLastEnergyRegenTime(DateTime::UtcNow().AddSeconds(-carried));
    }
    // Runs even without a gain: it fits the saved energy to the current maximum and starts the
    // countdown.
    SetCurrentEnergy(GetCurrentEnergy() + gain);
    screens::EnergyPopup::RewardedAdWatchedForEnergy().Subscribe(this, &EnergyController::OnRewardedAdWatchedForEnergy);
}

int EnergyController::GetCurrentEnergy() const {
    return PlayerData::Instance().Energy();
}

void EnergyController::SetCurrentEnergy(int value) {
    const int previous = GetCurrentEnergy();
    const int current = std::clamp(value, 0, MaxEnergy());
    PlayerData::Instance().SetEnergy(current);
    stats::PlayerStats::RequestSave();
    // Raised after storing, so handlers that query the energy see the new value. It also fires
    // when both values are equal.
    _energyChanged.Raise(previous, current);
    ResetTimer();
}

bool EnergyController::SpendEnergy(int amount) {
    if (GetCurrentEnergy() < amount) {
        return false;
    }
    SetCurrentEnergy(GetCurrentEnergy() - amount);
    return true;
}

std::string EnergyController::GetTimeFormat(DateTime date) {
    const engine::TimeSpan time = date.TimeOfDay();
    return fmt::format("{}:{}:{}", time.Hours(), time.Minutes(), time.Seconds());
}

void EnergyController::ResetTimer() {
    _timerEnabled = GetCurrentEnergy() != MaxEnergy();
    _regenTimer = _timerEnabled ? PeriodSeconds() - SecondsSinceLastRegen() : 0;
}

void EnergyController::OnUpdate() {
    if (!_timerEnabled) {
        return;
    }
    // Unscaled time keeps the countdown running at real speed whatever the game's time scale.
    _regenTimer -= engine::Time::UnscaledDeltaTime();
    if (_regenTimer > 0) {
        return;
    }
    // A frame that ends a suspension may span many periods.
    const double periods = std::floor(-_regenTimer / PeriodSeconds()) + 1;
    PlayerData& record = PlayerData::Instance();
    // Advancing by whole periods instead of setting the current time keeps the remainder. At 600
    // seconds a period, a timer at -1300 gives 3 periods: 1900 seconds have passed, 1800 are
    // credited and 100 count towards the next unit.
    record.SetLastEnergyRegenTime(record.LastEnergyRegenTime().AddSeconds(periods * PeriodSeconds()));
    SetCurrentEnergy(GetCurrentEnergy() + Units(periods));
}

void EnergyController::OnRewardedAdWatchedForEnergy(bool watched) {
    if (watched) {
        SetCurrentEnergy(GetCurrentEnergy() + Units(GameConfig::Instance().RewardedEnergyAmount));
        PlayerData::Instance().SetLastEnergyRegenTime(DateTime::UtcNow());
    }
}

} // namespace quendrix::progression
