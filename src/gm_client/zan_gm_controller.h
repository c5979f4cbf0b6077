#pragma once

#include <functional>
#include <optional>

#include "foundation/singletons/singleton_behaviour.h"
#include "gm_client/config/game_settings.h"
#include "gm_client/settings/remote_variable.h"
#include "gm_client/zan_gm.h"

namespace quendrix::gm_client {

/// The boot component: builds and starts the client, and ties it to the application's life.
class ZanGmControllerBase : public foundation::utility::SingletonBehaviour<ZanGmControllerBase> {
public:
    void Describe(engine::Fields& fields) override;
    /// Before the game, whose creation hooks use the client.
    int ExecutionOrder() const override { return -1000; }

    /// The client has started and is new enough for the server. This gate opens later than `ZanGm`'s, and never when
    /// an update is required; a scene without remote player data opens it offline too.
    static bool IsInitialized();
    static engine::Event<>& Initialized();
    static void DoAfterInitialized(std::function<void()> action);
    /// None until the server has answered.
    static std::optional<bool> IsUpdateRequired();

    /// These two stay silent for the first physics step's worth of real time.
    static engine::Event<bool>& PauseStateChanged();
    static engine::Event<bool>& FocusStateChanged();
    static engine::Event<>& ApplicationQuit();
    static engine::Event<>& UpdateRequired();
    /// The handshake waits for a connection, or has failed.
    static engine::Event<>& BadConnectionOnInitialize();
    /// Live tuning set a width and height other than the initial ones.
    static engine::Event<int, int>& ResolutionChanged();
    /// The server is in maintenance, or has declared the player data stale.
    static engine::Event<>& ForcePlayerToCloseGame();

    static bool IsCustomBuildNumberUsageForced();
    static void SetIsCustomBuildNumberUsageForced(bool isForced);
    static float CustomBuildNumber();
    static void SetCustomBuildNumber(float number);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    virtual void OnQualitySettingsApplied(int qualitySetting);

private:
    void Authorize();
    bool TryAuthorizeClient();
    void OnZanGmStatusChanged(ZanGm::InitializationStatus status);

    GameSettings _gameSettings;
    bool _firstFrame = true;
    /// Making it also makes the remote settings, which must listen before the handshake begins.
    RemoteBool _idfaAuthenticationOnInitialize{"idfaAuthenticationOnInitialize", true};
};

/// The boot component as the scene holds it.
class ZanGmController final : public ZanGmControllerBase {};

} // namespace quendrix::gm_client
