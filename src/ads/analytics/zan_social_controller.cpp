/*
 * Starts the social SDK and activates the app in it with the right tracking permission. Initialize
 * leads to OnInitialize, directly or through InitCallback, and that either activates at once or
 * waits for the player's decision on tracking.
 */
#include "ads/analytics/zan_social_controller.h"

#include "engine/core/state.h"
#include "engine/core/time.h"
#include "foundation/zan_log.h"
#include "gm_client/identity/idfa_controller.h"
#include "services/social.h"

namespace quendrix::ads {
namespace {

using gm_client::IDFAAuthorizationStatus;
using gm_client::ZanGmIDFAController;

services::Social& Sdk() {
    return engine::Service<services::Social>();
}

void Activate(bool mayTrack) {
    // The permission is set before activation, so that the activation is already sent under it.
    Sdk().SetAdvertiserTrackingEnabled(mayTrack);
    Sdk().ActivateApp();
}

void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    // Unsubscribing first makes this a single shot: a later change of status does not activate the
    // app again.
    ZanGmIDFAController::AuthorizationStatusChanged().Unsubscribe(&OnAuthorizationStatusChanged);
    Activate(status == IDFAAuthorizationStatus::Authorized);
}

void OnInitialize() {
    Sdk().SetDataProcessingOptions({});
    const IDFAAuthorizationStatus status = ZanGmIDFAController::IDFAAuthorizationStatus();
    // Where the platform asks for no authorization, tracking is allowed whatever the status says.
    // A decision already made is applied at once, and only Authorized allows tracking.
    if (!ZanGmIDFAController::IsAuthorizationNeeded()) {
        Activate(true);
    } else if (status == IDFAAuthorizationStatus::NotDetermined) {
        ZanGmIDFAController::AuthorizationStatusChanged().Subscribe(&OnAuthorizationStatusChanged);
    } else {
        Activate(status == IDFAAuthorizationStatus::Authorized);
    }
}

void InitCallback() {
    // The callback itself carries no result, so success has to be asked for.
    if (Sdk().IsInitialized()) {
        OnInitialize();
    } else {
        foundation::ZanLog("ZanSocialController", foundation::DebugLevels::Debug)
            .Error("The social SDK failed to initialize.");
    }
}

void OnHideGame(bool isGameShown) {
    // The argument tells whether the game is visible: false sets the time scale to 0 and stops
    // scaled time, true sets it to 1, whatever it was before.
    engine::Time::SetTimeScale(isGameShown ? 1 : 0);
}

} // namespace

void ZanSocialController::Initialize() {
    if (Sdk().IsInitialized()) {
        OnInitialize();
    } else {
        Sdk().Initialize(&InitCallback, &OnHideGame);
    }
}

} // namespace quendrix::ads
