#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/zan_log.h"
#include "match/simulation_config.h"

namespace quendrix::engine {
class LocalizationParamsManager;
}

namespace quendrix::match {

/// The start-up that any game has: it loads the player's record, relays the application's notifications, and counts
/// the game as initialised once the remote settings are ready. Reach it as `GameController::Instance()`.
class GameBaseController : public engine::Component {
public:
    /// Debugging switches that nothing reads.
    struct Simulation {
        bool SimulateDeeplink = false;
        SimulationConfig::PlatformType SimulatePlatform = SimulationConfig::PlatformType::Editor;
    };

    /// The record must be loaded before any other component of the game is created.
    int ExecutionOrder() const override { return -50; }

    bool IsInitialized() const { return _isInitialized; }
    /// Runs the action now when the game is initialised, else at that moment, in the order of the calls.
    void DoAfterInitialized(std::function<void()> action) const;

    static engine::Event<bool>& Initialized();
    /// These two are silent for the first physics step's length after creation.
    static engine::Event<bool>& PauseStateChanged();
    static engine::Event<bool>& FocusStateChanged();
    static engine::Event<>& ApplicationQuit();

    /// Holds the parameters that every term can use.
    engine::LocalizationParamsManager& LocalizationParamsManager() const { return *_localizationParamsManager; }

    static Simulation& Simulate();
    static bool IsCustomBuildNumberUsageForced();
    static void SetIsCustomBuildNumberUsageForced(bool forced);
    static float CustomBuildNumber();
    static void SetCustomBuildNumber(float number);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void SetIsInitialized(bool initialized);
    void OnLaunched();

    engine::Ref<engine::LocalizationParamsManager> _localizationParamsManager;
    bool _firstFrame = true;
    bool _isInitialized = false;
};

} // namespace quendrix::match
