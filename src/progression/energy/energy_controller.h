#pragma once

#include <string>

#include "engine/values/date_time.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::progression {

/// An optional limit on matches: each costs a unit, and units come back with real time, also while the game is closed.
class EnergyController final : public foundation::SingletonBehaviour<EnergyController> {
public:
    /// Credits the time away and starts the countdown. Never called while energy is switched off.
    void Initialize();
    /// Energy was switched on at start-up. A later change of the setting counts from the next start.
    bool EnergyEnabled() const { return _energyEnabledOnInitialize; }

    int GetCurrentEnergy() const;
    /// Clamped to the range from 0 to the maximum. The countdown runs from the time the last unit came back, which
    /// stays put while the bar is full: a unit spent from a bar full for longer than a period returns at the next
    /// frame.
    void SetCurrentEnergy(int value);
    /// False, and nothing is spent, when there is too little.
    bool SpendEnergy(int amount);
    /// Carries the count before and after; they may be equal.
    engine::Event<int, int>& EnergyChanged() { return _energyChanged; }

    /// The seconds until the next unit; 0 at the maximum.
    double RegenTimer() const { return _regenTimer; }
    /// Hours, minutes and seconds, unpadded: "9:5:30".
    static std::string GetTimeFormat(engine::DateTime date);

private:
    void OnUpdate() override;

    void ResetTimer();
    void OnRewardedAdWatchedForEnergy(bool watched);

    engine::Event<int, int> _energyChanged;
    double _regenTimer = 0;
    bool _timerEnabled = false;
    bool _energyEnabledOnInitialize = false;
};

} // namespace quendrix::progression
