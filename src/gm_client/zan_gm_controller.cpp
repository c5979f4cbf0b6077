/*
 * Boots the client and passes the application's life on as events. OnAwake constructs the client,
 * then OnStart stores the config, subscribes, and starts the handshake if the settings ask for it;
 * each step relies on the one before. When the server or the remote settings are ready, Authorize
 * checks the client's version and opens this component's own gate, once. The flag and the events
 * sit in a BootState outside the component, so the static functions need no instance.
 */
#include "gm_client/zan_gm_controller.h"

#include "engine/render/screen.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/run_once.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/config/client_settings.h"
#include "gm_client/config/stored_flag.h"
#include "gm_client/identity/idfa_controller.h"
#include "gm_client/session/session_reporting.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/tuning/live_tune.h"
#include "services/platform.h"

namespace quendrix::gm_client {
namespace {

// Names of stored values: after a change of name, what an earlier run saved would no longer be
// found.
constexpr const char* kCustomBuildNumberForcedKey = "IsCustomBuildNumberUsageForced";
constexpr const char* kCustomBuildNumberKey = "CustomBuildNumber";

struct BootState {
    // Set by Authorize alone, and not before the version check has passed.
    bool isInitialized = false;
    engine::Event<> initialized;
    engine::Event<bool> pauseStateChanged;
    engine::Event<bool> focusStateChanged;
    engine::Event<> applicationQuit;
    engine::Event<> updateRequired;
    engine::Event<> badConnectionOnInitialize;
    engine::Event<int, int> resolutionChanged;
    engine::Event<> forcePlayerToCloseGame;
};

BootState& Boot() {
    return engine::State<BootState>();
}

// The result becomes the appStoreId that ZanGm::StorePageUrl appends to the store's address. On
// other platforms it is an empty text, which is still a value and not an absent one.
std::string AppStoreIdFor(const GameSettings& settings) {
    switch (services::Platform::Current().kind) {
        case services::PlatformKind::Android: return ClientSettings::Current().packageId;
        case services::PlatformKind::IOS: return settings.AppStoreId;
        default: return {};
    }
}

// A pause or quit can come before OnStart has stored a config. The client has not started then,
// and no time is noted.
void NoteLastActive() {
    if (ZanGm::HasConfig()) {
        ZanGmConfig::SetLastActiveAt(engine::DateTime::UtcNow());
    }
}

} // namespace

void ZanGmControllerBase::Describe(engine::Fields& fields) {
    fields.Optional("gameSettings", _gameSettings);
}

void ZanGmControllerBase::OnAwake() {
    foundation::CoroutineController::DoAfterFixedUpdate(engine::Bind(this, [this] { _firstFrame = false; }));
    // Raising the event is all that happens here; closing the game is left to whoever listens.
    const auto forceClose = [] { ForcePlayerToCloseGame().Raise(); };
    ZanGmSessionReporting::PlayerDataIsDirty().Subscribe(this, forceClose);
    ZanGmSessionReporting::MaintenanceActivated().Subscribe(this, forceClose);
    // The handshake asks this controller for a connection, so it is set up before OnStart can
    // begin one.
    foundation::InternetConnectionController::Initialize();

    // These are the scene's own settings. When the server's reply is applied, its settings are
    // copied over them, so later readers should ask ZanGm::GameSettings() and not _gameSettings.
    ZanGm::Construct({.appStoreId = AppStoreIdFor(_gameSettings),
                      .subscriptionEnabled = _gameSettings.SubscriptionEnabled,
                      .legacyMarketingEnabled = _gameSettings.LegacyMarketingEnabled,
                      .remotePlayerDataEnabled = _gameSettings.RemotePlayerDataEnabled,
                      .PersistentProgressEnabled = _gameSettings.PersistentProgressEnabled});
    // Has to follow Construct, which makes the live tuning; before that the getter throws.
    ZanGm::LiveTune().QualitySettingsApplied().Subscribe(this, &ZanGmControllerBase::OnQualitySettingsApplied);
}

void ZanGmControllerBase::OnStart() {
    // Goes first because Initialize below is given ZanGm::Config(), which throws while there is
    // none.
    ZanGm::SetConfig(ZanGmConfig(ClientSettings::Current().gameId, ClientSettings::Current().secretKey));
    const auto authorize = engine::Bind(this, &ZanGmControllerBase::Authorize);
    // With remote player data the game has to wait for the server's answer. Otherwise the
    // readiness of the remote settings is enough.
    if (ZanGm::GameSettings().remotePlayerDataEnabled) {
        ZanGm::DoAfterInitialized(authorize);
        // Subscribed before Initialize, since without a connection that call sets
        // WaitingToConnectInternet before it returns, and the first bad-connection event would be
        // missed. In the other branch OnZanGmStatusChanged is not connected at all.
        ZanGm::StatusChanged().Subscribe(this, &ZanGmControllerBase::OnZanGmStatusChanged);
    } else {
        ZanGm::RemoteSettings().DoAfterInitialized(authorize);
    }
    // A retry after a failure reads this flag to choose its route, so it is set before the first
    // attempt.
    ZanGm::SetInitializeAutomatically(_gameSettings.InitializeAutomatically);
    if (_gameSettings.InitializeAutomatically) {
        ZanGm::Initialize(ZanGm::Config());
    }
}

void ZanGmControllerBase::Authorize() {
    // The exchange returns the old value, so a second authorization raises nothing. It stands
    // after the check so that a refused client leaves the flag false.
    if (TryAuthorizeClient() && !std::exchange(Boot().isInitialized, true)) {
        Initialized().RaiseGuarded();
    }
}

bool ZanGmControllerBase::TryAuthorizeClient() {
    if (_idfaAuthenticationOnInitialize) {
        ZanGmIDFAController::TryToInitiateAuthorization(/*overrideInterval=*/true, /*atStart=*/true);
    }
    // No answer from the server counts as "no update required", which is what lets a client
    // without remote player data start offline.
    if (IsUpdateRequired().value_or(false)) {
        UpdateRequired().Raise();
        return false;
    }
    return true;
}

void ZanGmControllerBase::OnZanGmStatusChanged(ZanGm::InitializationStatus status) {
    using Status = ZanGm::InitializationStatus;
    // Can happen many times: each failed retry leaves Failed and comes back to it, so listeners
    // must bear repeated bad-connection events.
    if (status == Status::WaitingToConnectInternet || status == Status::Failed) {
        BadConnectionOnInitialize().Raise();
    } else if (status == Status::Initialized) {
        // The handshake does not run again after a success, so there is nothing more to hear.
        ZanGm::StatusChanged().Unsubscribe(this, &ZanGmControllerBase::OnZanGmStatusChanged);
    }
}

void ZanGmControllerBase::OnApplicationPause(bool paused) {
    // Returns before the time is noted, so a pause this early leaves the last activity as it was.
    if (_firstFrame) {
        return;
    }
    if (paused) {
        NoteLastActive();
    }
    PauseStateChanged().RaiseGuarded(paused);
}

void ZanGmControllerBase::OnApplicationFocus(bool hasFocus) {
    if (!_firstFrame) {
        FocusStateChanged().RaiseGuarded(hasFocus);
    }
}

void ZanGmControllerBase::OnApplicationQuit() {
    // Unlike pause and focus, a quit is noted and passed on even during the first frame.
    NoteLastActive();
    ApplicationQuit().RaiseGuarded();
}

// Scales from the initial size and not the current one, so repeated changes do not add up. With an
// initial 1920 by 1080, quality 4 gives 12 / 18, hence 1280 by 720.
void ZanGmControllerBase::OnQualitySettingsApplied(int qualitySetting) {
    // From half the size at quality 1 to the full size at 10.
    const float scale = static_cast<float>(qualitySetting + 8) / 18;
    const ZanGmLiveTune& tuner = ZanGm::LiveTune();
    const int width = engine::RoundToInt(scale * static_cast<float>(tuner.InitialWidth()));
    const int height = engine::RoundToInt(scale * static_cast<float>(tuner.InitialHeight()));
    engine::Screen::SetResolution(width, height);
    // Quality 10 still sets the resolution above, but yields the initial size and so raises no
    // event, even on the way back from a smaller one.
    if (width != tuner.InitialWidth() || height != tuner.InitialHeight()) {
        ResolutionChanged().Raise(width, height);
    }
}

bool ZanGmControllerBase::IsInitialized() {
    return Boot().isInitialized;
}

engine::Event<>& ZanGmControllerBase::Initialized() {
    return Boot().initialized;
}

void ZanGmControllerBase::DoAfterInitialized(std::function<void()> action) {
    foundation::RunOnceWhenReady(IsInitialized(), Initialized(), std::move(action));
}

std::optional<bool> ZanGmControllerBase::IsUpdateRequired() {
    if (!ZanGm::IsInitialized()) {
        return std::nullopt;
    }
    // A client at exactly the minimum version passes; only an older one needs the update.
    return ZanGm::GameSettings().minClientVersion > ZanGmConfig::ClientVersion();
}

engine::Event<bool>& ZanGmControllerBase::PauseStateChanged() {
    return Boot().pauseStateChanged;
}

engine::Event<bool>& ZanGmControllerBase::FocusStateChanged() {
    return Boot().focusStateChanged;
}

engine::Event<>& ZanGmControllerBase::ApplicationQuit() {
    return Boot().applicationQuit;
}

engine::Event<>& ZanGmControllerBase::UpdateRequired() {
    return Boot().updateRequired;
}

engine::Event<>& ZanGmControllerBase::BadConnectionOnInitialize() {
    return Boot().badConnectionOnInitialize;
}

engine::Event<int, int>& ZanGmControllerBase::ResolutionChanged() {
    return Boot().resolutionChanged;
}

engine::Event<>& ZanGmControllerBase::ForcePlayerToCloseGame() {
    return Boot().forcePlayerToCloseGame;
}

bool ZanGmControllerBase::IsCustomBuildNumberUsageForced() {
    return StoredFlag(kCustomBuildNumberForcedKey);
}

void ZanGmControllerBase::SetIsCustomBuildNumberUsageForced(bool isForced) {
    StoreFlag(kCustomBuildNumberForcedKey, isForced);
}

float ZanGmControllerBase::CustomBuildNumber() {
    return engine::Preferences::Plain().Get<float>(kCustomBuildNumberKey);
}

void ZanGmControllerBase::SetCustomBuildNumber(float number) {
    engine::Preferences::Plain().Set(kCustomBuildNumberKey, number);
}

} // namespace quendrix::gm_client
