/*
 * Brings the game up in stages and passes the application's pause, focus and quit notifications on
 * as events. OnCreate loads the player's record, and OnStart then hooks up progress tracking,
 * analytics and the remote settings. When the settings are ready the initialised flag turns true,
 * which raises Initialized and lets OnLaunched start purchases, the rating controller and the
 * start-up prompts. Analytics follows a path of its own that depends on the internet connection,
 * so neither it nor OnLaunched can count on the other having run.
 */
#include "match/game_base_controller.h"

#include "ads/analytics/analytics_controller.h"
#include "ads/analytics/zan_analytics_bridge_controller.h"
#include "ads/rate_us_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/text/localization_params_manager.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/run_once.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/identity/idfa_controller.h"
#include "gm_client/identity/player_data_link.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/zan_gm_controller.h"
#include "match/flow/player_progress_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "stats/player_stats.h"
#include "stats/temp_stats.h"
#include "store/purchases/iap_controller.h"

namespace quendrix::match {
namespace {

using foundation::CoroutineController;
using foundation::InternetConnectionController;
using gm_client::ZanGmControllerBase;
using player::PlayerData;

constexpr int kTargetFrameRate = 60;

// The static accessors below reach their events and switches through this one struct, so
// subscribing needs no controller instance.
struct Statics {
    engine::Event<bool> initialized;
    engine::Event<bool> pauseStateChanged;
    engine::Event<bool> focusStateChanged;
    engine::Event<> applicationQuit;
    GameBaseController::Simulation simulation;
};

void LoadPlayerRecord() {
    stats::TempStats::Initialize(PlayerData::TmpStats());
    stats::PlayerStats::Initialize(PlayerData::Stats(), gm_client::MakePlayerDataServer(), /*forceLocal=*/true);
    PlayerData::Instance().Load();
}

void StartAnalytics() {
    ads::AnalyticsController::Instance().Initialize();
    ads::ZanAnalyticsBridgeController::Initialize();
}

} // namespace

engine::Event<bool>& GameBaseController::Initialized() {
    return engine::State<Statics>().initialized;
}

engine::Event<bool>& GameBaseController::PauseStateChanged() {
    return engine::State<Statics>().pauseStateChanged;
}

engine::Event<bool>& GameBaseController::FocusStateChanged() {
    return engine::State<Statics>().focusStateChanged;
}

engine::Event<>& GameBaseController::ApplicationQuit() {
    return engine::State<Statics>().applicationQuit;
}

GameBaseController::Simulation& GameBaseController::Simulate() {
    return engine::State<Statics>().simulation;
}

// The client keeps the custom build number under the same keys.

bool GameBaseController::IsCustomBuildNumberUsageForced() {
    return ZanGmControllerBase::IsCustomBuildNumberUsageForced();
}

void GameBaseController::SetIsCustomBuildNumberUsageForced(bool forced) {
    ZanGmControllerBase::SetIsCustomBuildNumberUsageForced(forced);
}

float GameBaseController::CustomBuildNumber() {
    return ZanGmControllerBase::CustomBuildNumber();
}

void GameBaseController::SetCustomBuildNumber(float number) {
    ZanGmControllerBase::SetCustomBuildNumber(number);
}

void GameBaseController::DoAfterInitialized(std::function<void()> action) const {
    foundation::RunOnceWhenReady(_isInitialized, Initialized(), std::move(action));
}

void GameBaseController::SetIsInitialized(bool initialized) {
    // The flag already has its new value when the event is raised, so a handler that asks
    // IsInitialized gets the current answer. Setting the same value twice raises nothing: false to
    // true raises once, and a second true is silent.
    if (std::exchange(_isInitialized, initialized) != initialized) {
        Initialized().Raise(initialized);
    }
}

void GameBaseController::OnCreate() {
    LoadPlayerRecord();
    // Until this runs, OnApplicationPause and OnApplicationFocus drop their notifications; they
    // are not kept for later delivery.
    CoroutineController::DoAfterFixedUpdate(engine::Bind(this, [this] {
        _firstFrame = false;
        engine::Log::Warning("First frame finished!");
    }));
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    // LocalizationParamsManager() dereferences this reference, so it must not be called before
    // OnCreate has got this far.
    _localizationParamsManager = GetComponent<engine::LocalizationParamsManager>();
    InternetConnectionController::Initialize();
}

void GameBaseController::OnStart() {
    PlayerProgressController::Instance().Initialize();
    // Analytics waits for a connection and then for one more fixed update. Without a connection it
    // does not start, but the rest of the launch goes on.
    InternetConnectionController::DoAfterConnectionAvailable(
        [] { CoroutineController::DoAfterFixedUpdate(StartAnalytics); });
    gm_client::ZanGm::RemoteSettings().DoAfterInitialized(engine::Bind(this, [this] { SetIsInitialized(true); }));
    // Works whichever comes first. If the settings were ready already, the line above has set the
    // flag and OnLaunched runs right here; otherwise it waits for the Initialized event, behind
    // actions that were registered earlier.
    DoAfterInitialized(engine::Bind(this, &GameBaseController::OnLaunched));
}

void GameBaseController::OnLaunched() {
    store::IapController::Instance().Initialize();
    ads::RateUsController::Instance().Initialize();
    // The player's config decides whether the authorisation is tried at launch, so it is read
    // here, after initialisation, and not in OnCreate.
    if (player::GameConfig::Instance().IdfaAuthenticationOnInitialize) {
        gm_client::ZanGmIDFAController::TryToInitiateAuthorization(/*overrideInterval=*/true, /*atStart=*/true);
    }
    // An answer that is not known yet counts as no update required, so the popup is registered
    // only on a definite yes.
    if (ZanGmControllerBase::IsUpdateRequired().value_or(false)) {
        navigation::Nav::Popup()->Register(navigation::InGameContentTypes::UpdateRequiredPopup,
                                           navigation::NavigationType::Stack);
    }
}

void GameBaseController::OnApplicationPause(bool paused) {
    if (!_firstFrame) {
        PauseStateChanged().Raise(paused);
    }
}

void GameBaseController::OnApplicationFocus(bool hasFocus) {
    if (!_firstFrame) {
        FocusStateChanged().Raise(hasFocus);
    }
}

// Unlike pause and focus, quitting is passed on even during the first frame.
void GameBaseController::OnApplicationQuit() {
    ApplicationQuit().Raise();
}

} // namespace quendrix::match
