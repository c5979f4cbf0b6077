/*
 * Connects advert and tracking events to the overlays on screen. One shared RewardedWait follows a
 * rewarded request from its start to its stop or result, swapping the loading overlay for a notice
 * if no advert was available. One shared PrePromptRequest holds back the tracking prompt until the
 * active overlay has closed.
 */
#include "ads/overlays/ui_controllers.h"

#include "ads/overlays/ads_not_ready_overlay.h"
#include "ads/overlays/idfa_authorization_overlay.h"
#include "ads/zan_ad_controller.h"
#include "gm_client/identity/idfa_controller.h"
#include "navigation/nav.h"

namespace quendrix::ads {
namespace {

using navigation::Nav;

class RewardedWait : public engine::Tracked {
public:
    void OnStarted() {
        // Set before CloseAndDo, because the action passed to it checks the flag.
        _isWaiting = true;
        Nav::Overlay()->CloseAndDo(engine::Bind(this, [this] {
            // The advert may have come while the overlay before was closing.
            if (_isWaiting) {
                Nav::Overlay()->Open(navigation::InGameContentTypes::LoadingOverlay);
            }
        }));
    }

    void OnStopped() {
        // Whichever of stop and result comes first clears the flag, so the other does not close an
        // overlay that has nothing to do with the wait.
        if (std::exchange(_isWaiting, false)) {
            Nav::Overlay()->Close();
        }
    }

    void OnAdFinished(AdFormat format, AdUserResult result) {
        if (format != AdFormat::RewardedVideo) {
            return;
        }
        if (result != AdUserResult::NotAvailable) {
            OnStopped();
        } else if (std::exchange(_isWaiting, false)) {
            // Without a wait in progress, an unavailable advert brings no notice.
            Nav::Overlay()->CloseAndDo([] { Nav::Overlay()->Open(AdContentTypes::AdsNotReadyOverlay); });
        }
    }

private:
    bool _isWaiting = false;
};

class PrePromptRequest : public engine::Tracked {
public:
    void OnRequested(bool openedAtStart, bool isInitial) {
        _params = std::make_shared<IDFAAuthorizationOverlayParams>(openedAtStart, isInitial);
        if (Nav::Overlay()->ActiveView()) {
            // Unsubscribing first keeps a single subscription when requests repeat. The prompt
            // then opens once, with the params of the latest request.
            Nav::Overlay()->Closed().Unsubscribe(this, &PrePromptRequest::Open);
            Nav::Overlay()->Closed().Subscribe(this, &PrePromptRequest::Open);
        } else {
            Open();
        }
    }

private:
    void Open() {
        // Dropped before the prompt opens, or the prompt's own closing would open it again.
        Nav::Overlay()->Closed().Unsubscribe(this, &PrePromptRequest::Open);
        Nav::Overlay()->Open(_params);
    }

    navigation::OverlayParamsPtr _params;
};

} // namespace

void AdUiController::Initialize() {
    auto* wait = &engine::State<RewardedWait>();
    ZanAdController::StartedToWaitForRewardedVideo().Subscribe(wait, &RewardedWait::OnStarted);
    ZanAdController::StoppedToWaitForRewardedVideo().Subscribe(wait, &RewardedWait::OnStopped);
    ZanAdController::AdFinished().Subscribe(wait, &RewardedWait::OnAdFinished);
}

void CommonUiController::Initialize() {
    gm_client::ZanGmIDFAController::IDFACustomUiAuthorizationInitiated().Subscribe(&engine::State<PrePromptRequest>(),
                                                                                   &PrePromptRequest::OnRequested);
}

} // namespace quendrix::ads
