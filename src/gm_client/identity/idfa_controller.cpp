/*
 * Answers the calls of a tracking consent flow without showing a platform prompt. An attempt at
 * authorization passes its callback through the shared Gate and runs it at once, while a triggered
 * request either raises the event for the custom prompt or goes straight to RequestAuthorization,
 * which at most stores a flag. The switches and the gate live in engine::State because the methods
 * are static; the request flag, the shown flag and the try count are in the plain preferences.
 */
#include "gm_client/identity/idfa_controller.h"

#include "engine/core/state.h"
#include "gm_client/config/stored_flag.h"
#include "gm_client/settings/remote_variable.h"

namespace quendrix::gm_client {
namespace {

constexpr const char* kRequestedKey = "idfaAuthorizationRequested";
constexpr const char* kTotalTryCountKey = "idfaAuthorizationTotalTryCount";
constexpr const char* kInGameInitialShownKey = "idfaAuthorizationInGameInitialShown";

struct RemoteSwitches {
    RemoteInt interval{"idfaAuthorizationInterval", 3};
    RemoteInt initialThreshold{"idfaAuthorizationInitialThreshold", 1};
    RemoteBool isEnabled{"idfaAuthorizationEnabled", true};
    RemoteBool withCustomUi{"idfaAuthorizationWithCustomUi", false};
};

struct Gate {
    engine::Event<IDFAAuthorizationStatus> statusChanged;
    engine::Event<bool, bool> customUiInitiated;
    engine::Event<bool, bool, int> nativeUiInitiated;
    std::function<void()> callback;
};

} // namespace

void ZanGmIDFAController::Initialize() {
    // The result is dropped because the access itself is what makes the switches.
    engine::State<RemoteSwitches>();
}

// Neither bool has an effect. The callback goes through the gate's slot, so ExecuteCallback finds
// it in the same way as when it is called from outside.
void ZanGmIDFAController::TryToInitiateAuthorization(bool /*overrideInterval*/, bool /*atStart*/,
                                                     std::function<void()> callback) {
    engine::State<Gate>().callback = std::move(callback);
    ExecuteCallback();
}

void ZanGmIDFAController::ExecuteCallback() {
    // The slot is emptied before the call. A callback that starts another attempt can thus store
    // its own successor without having it wiped afterwards, and no callback runs twice.
    if (const auto callback = std::exchange(engine::State<Gate>().callback, nullptr)) {
        callback();
    }
}

void ZanGmIDFAController::TriggerRequestAuthorization(bool atStart, bool isInitial) {
    if (engine::State<RemoteSwitches>().withCustomUi) {
        // Nothing follows the event here, so a listener that wants the request made has to call
        // RequestAuthorization itself.
        IDFACustomUiAuthorizationInitiated().Raise(atStart, isInitial);
    } else {
        RequestAuthorization(atStart, isInitial);
    }
}

void ZanGmIDFAController::RequestAuthorization(bool /*atStart*/, bool /*isInitial*/) {
    // With the switch off nothing is written, and IDFAAuthorizationRequested keeps its earlier
    // answer.
    if (engine::State<RemoteSwitches>().isEnabled) {
        StoreFlag(kRequestedKey, true);
    }
}

engine::Event<IDFAAuthorizationStatus>& ZanGmIDFAController::AuthorizationStatusChanged() {
    return engine::State<Gate>().statusChanged;
}

engine::Event<bool, bool>& ZanGmIDFAController::IDFACustomUiAuthorizationInitiated() {
    return engine::State<Gate>().customUiInitiated;
}

engine::Event<bool, bool, int>& ZanGmIDFAController::IDFANativeUiAuthorizationInitiated() {
    return engine::State<Gate>().nativeUiInitiated;
}

bool ZanGmIDFAController::IDFAAuthorizationRequested() {
    return StoredFlag(kRequestedKey);
}

bool ZanGmIDFAController::IDFAAuthorizationInGameInitialShown() {
    return StoredFlag(kInGameInitialShownKey);
}

void ZanGmIDFAController::SetIDFAAuthorizationInGameInitialShown(bool isShown) {
    StoreFlag(kInGameInitialShownKey, isShown);
}

int ZanGmIDFAController::IDFAAuthorizationTotalTryCount() {
    return engine::Preferences::Plain().GetInt(kTotalTryCountKey);
}

void ZanGmIDFAController::SetIDFAAuthorizationTotalTryCount(int count) {
    engine::Preferences::Plain().SetInt(kTotalTryCountKey, count);
}

} // namespace quendrix::gm_client
