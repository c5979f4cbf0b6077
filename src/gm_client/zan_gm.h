#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/json/json.h"
#include "engine/net/http.h"
#include "engine/values/date_time.h"
#include "gm_client/config/game_settings.h"
#include "gm_client/config/zan_gm_config.h"

namespace quendrix::gm_client {

class ZanGmLiveTune;
class ZanGmPlayerProgress;
class ZanGmPlayerProperties;
class ZanGmReporting;
class ZanRemoteSettingsProvider;

/// The client of the game-management server: the start-up handshake, what it brought, and the client's services.
/// The boot component, `ZanGmControllerBase`, builds and starts it.
class ZanGm {
public:
    enum class InitializationStatus {
        Failed = -1,
        NotStarted = 0,
        Initializing = 1,
        RetryingToSolveConnectionProblems = 2,
        WaitingToConnectInternet = 3,
        Initialized = 5,
    };
    enum class ServerTimeStatus { Failed = -1, NotStarted = 0, Initializing = 1, Initialized = 5 };

    /// `parameters` is the start-up reply, an object.
    using StartupAction = std::function<void(const engine::Json& parameters, const ZanGmGameSettings& gameSettings)>;

    static constexpr const char* EmptyRemotePlayerData = "{}";
    /// Real seconds after which the handshake, and every report that must arrive, is tried again.
    static constexpr float RetryIntervalInSeconds = 10;

    /// Makes the services. It resets the routine scheduler.
    static void Construct(ZanGmGameSettings gameSettings);

    /// These four throw before `Construct`.
    static ZanGmReporting& Reporting();
    static ZanGmLiveTune& LiveTune();
    static ZanGmPlayerProgress& PlayerProgress();
    static ZanGmPlayerProperties& PlayerProperties();
    static ZanRemoteSettingsProvider& RemoteSettings();

    /// There is one from the boot component's start on; before that `Config` throws.
    static bool HasConfig();
    static ZanGmConfig& Config();
    static void SetConfig(ZanGmConfig config);

    /// Starts the handshake, which waits for a connection and repeats until it succeeds.
    static void Initialize(ZanGmConfig config);
    /// Starts from a reply that was obtained elsewhere.
    static void InitializeWithPackageInitializationData(engine::Json parameters);
    /// Whether a retry goes through `Initialize`, or applies the same parameters again.
    static bool InitializeAutomatically();
    static void SetInitializeAutomatically(bool isAutomatic);

    /// The server has answered. Without a server this stays false for the whole run.
    static bool IsInitialized() { return PlayerId() != 0; }
    static engine::Event<const engine::Json&, const ZanGmGameSettings&>& Initialized();
    /// Runs the action once the server has answered, which may be now or never. Bind it to its owner.
    static void DoAfterInitialized(std::function<void()> action);
    /// The same for an action that reads the reply.
    static void DoAfterInitializedWithParameters(StartupAction action);
    static InitializationStatus Status();
    static engine::Event<InitializationStatus>& StatusChanged();

    static std::int64_t PlayerId();
    static const ZanGmGameSettings& GameSettings();
    static bool IsMaintenance();

    /// The server's copy of the player data, as far as the client has reported it.
    static const std::string& RemotePlayerData();
    static void SetRemotePlayerData(std::string json);
    static bool IsRemotePlayerDataEmpty();

    /// The server's time when it last told it.
    static engine::DateTime ServerTime();
    static void SetServerTime(engine::DateTime time);
    /// `MinUtcDateTime` while the server's time is unknown.
    static engine::DateTime ServerTimeNow();
    static constexpr engine::DateTime MinUtcDateTime() { return engine::DateTime(0, engine::DateKind::Utc); }
    static ServerTimeStatus FetchServerTimeStatus();
    static void SetFetchServerTimeStatus(ServerTimeStatus status);
    static engine::Event<ServerTimeStatus>& FetchServerTimeStatusChanged();
    static void FetchServerDateTimeAsync(int timeOut, bool forceFetch);

    static const std::string& ZanGmBaseUrl();
    static std::string ZanGmTrackerUrl() { return ZanGmBaseUrl() + "/tracker"; }
    /// The platform id of what is neither Android nor iOS.
    static int SimulatePlatform();
    static void SetSimulatePlatform(int platformId);
    /// The fields that every request begins with; and the same followed by "playerId".
    static engine::HttpForm CreateRequest();
    static engine::HttpForm CreatePlayerRequest();

    static void SendPlayerProperty(int id, std::string_view value);
    static engine::Event<>& SentPlayerPropertyToServer();
    static engine::Routine SendDeletePlayerDataRequest();
    /// Reserved: throws std::logic_error.
    [[noreturn]] static void SendDeviceProperties(std::string_view deviceName, std::string_view deviceID);

    /// The game's page in the platform's store.
    static std::string StorePageUrl();
    static void OpenStorePage();
};

} // namespace quendrix::gm_client
