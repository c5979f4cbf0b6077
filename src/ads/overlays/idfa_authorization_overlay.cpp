/*
 * Shows a prompt ahead of the platform's tracking question, reports which button was pressed, and
 * keeps the banner away meanwhile. Open subscribes to the authorization status and to the banner's
 * visibility through one tracker, and Close drops both before it brings the banner back. Allow
 * leaves the overlay open until the status changes, unless no authorization is needed, while Later
 * closes it at once and runs the controller's callback.
 */
#include "ads/overlays/idfa_authorization_overlay.h"

#include "ads/analytics/zan_gm_attribution_controller.h"
#include "ads/zan_ad.h"
#include "ads/zan_ad_controller.h"
#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gm_client/identity/idfa_controller.h"
#include "gm_client/zan_gm.h"

namespace quendrix::ads {
namespace {

using engine::Preferences;
using gm_client::ZanGm;
using gm_client::ZanGmIDFAController;

constexpr const char* kTotalShowCountKey = "attOverlayTotalShowCountKey";
constexpr float kGlowSeconds = 0.6F;
constexpr float kBannerHidingInterval = 0.1F;

} // namespace

void IDFAAuthorizationOverlay::Describe(engine::Fields& fields) {
    OverlayView::Describe(fields);
    fields.Required("headerText", _headerText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("notTrackText", _notTrackText);
    fields.Required("allowTrackingText", _allowTrackingText);
    fields.Required("laterButtonText", _laterButtonText);
    fields.Required("allowButtonText", _allowButtonText);
    fields.Required("laterButton", _laterButton);
    fields.Required("allowButton", _allowButton);
    fields.Required("glowImage", _glowImage);
}

void IDFAAuthorizationOverlay::OnCreate() {
    _laterButton->Clicked().Subscribe(this, &IDFAAuthorizationOverlay::LaterClicked);
    _allowButton->Clicked().Subscribe(this, &IDFAAuthorizationOverlay::AllowClicked);
}

void IDFAAuthorizationOverlay::Open(const navigation::OverlayParamsPtr& params) {
    const auto* request = dynamic_cast<const IDFAAuthorizationOverlayParams*>(params.get());
    // Missing params, or params of another type, count as a request that is neither at start nor
    // initial.
    _params = request != nullptr ? *request : IDFAAuthorizationOverlayParams(false, false);
    // Counted before a button can be pressed, so a report includes the opening it belongs to.
    Preferences::Plain().SetInt(kTotalShowCountKey, Preferences::Plain().GetInt(kTotalShowCountKey) + 1);
    // Either button turns both off, so a further opening has to turn them on again.
    SetButtonsEnabled(true);
    OverlayView::Open(params);

    // The tracker is made here and must exist before WatchBanner, which dereferences it. Replacing
    // an earlier one drops its subscriptions, so an answer does not call Close twice.
    ZanGmIDFAController::AuthorizationStatusChanged().Subscribe(&_opening.emplace(), [this] { Close(); });
    WatchBanner();
    ShowTexts();
    _glowTween = engine::TweenAlpha(*_glowImage, 0, kGlowSeconds).Loop(-1, engine::LoopType::Yoyo);
}

void IDFAAuthorizationOverlay::Close() {
    // The subscriptions and the hiding loop end before the banner is shown again. Otherwise its
    // becoming visible would start the loop anew, or the loop would hide it within a tenth of a
    // second.
    _opening.reset();
    _bannerHiding.Stop();
    OverlayView::Close();
    StopGlow();
    // The banner returns only if it was seen visible during this opening. Reading the flag also
    // clears it, so a second Close leaves the banner alone.
    if (std::exchange(_lastBannerVisibility, false)) {
        ZanAdController::Instance()->ToggleBannerVisibility(true);
    }
}

void IDFAAuthorizationOverlay::ShowTexts() {
    // Set ahead of the texts, so that a term with this parameter can pick up the current number,
    // 97 by default.
    engine::Localization::SetSharedParameter("percent", std::to_string(_percent));
    const auto show = [this](engine::Label& label, const std::string& term, const std::string& plainText) {
        // With localization on, the remote header and description go unused; with it off, they
        // appear beside the fixed English button texts.
        if (_localizationEnabled) {
            label.SetTerm("IDFAAuthorization/" + term);
        } else {
            label.SetText(plainText);
        }
    };
    show(*_headerText, "Header", _headerString);
    show(*_descriptionText, "Description", _descriptionString);
    show(*_notTrackText, "NotTrack", "Ask App Not to Track");
    show(*_allowTrackingText, "NativeAllow", "Allow");
    show(*_laterButtonText, "Later", "Later");
    show(*_allowButtonText, "AllowButton", "Allow");
}

void IDFAAuthorizationOverlay::WatchBanner() {
    const auto onVisibility = [this](bool visible) {
        if (visible) {
            _lastBannerVisibility = true;
            StartHidingBanner();
        }
    };
    // The event tells of later changes, so the state at the opening is passed in by hand.
    onVisibility(ZanAd::Instance()->IsBannerVisible());
    // A banner that loads meanwhile and is meant to show comes this way too.
    ZanAd::BannerVisibilityStateChanged().Subscribe(&*_opening, onVisibility);
}

void IDFAAuthorizationOverlay::StartHidingBanner() {
    // Visibility may be reported again while the loop runs, and a second loop would escape the one
    // handle that Close stops.
    if (!_bannerHiding.IsRunning()) {
        _bannerHiding = StartRoutine(KeepBannerHidden());
    }
}

// Waits before each hiding, so the first comes 0.1 seconds after the start. The loop has no end of
// its own and relies on Close to stop it.
engine::Routine IDFAAuthorizationOverlay::KeepBannerHidden() {
    for (;;) {
        co_await engine::WaitForSeconds(kBannerHidingInterval);
        ZanAdController::Instance()->ToggleBannerVisibility(false);
    }
}

void IDFAAuthorizationOverlay::StopGlow() {
    // Killing the tween may leave the image half faded, hence the full alpha afterwards.
    _glowTween.Kill();
    _glowImage->SetAlpha(1);
}

void IDFAAuthorizationOverlay::SetButtonsEnabled(bool enabled) {
    _laterButton->SetEnabled(enabled);
    _allowButton->SetEnabled(enabled);
}

void IDFAAuthorizationOverlay::AllowClicked() {
    StopGlow();
    SetButtonsEnabled(false);
    ReportDecision("Allow");
    ZanGmIDFAController::RequestAuthorization(_params.OpenedAtStart, _params.IsInitial);
    // A platform that asks nothing gives no answer, and both buttons are off by now.
    if (!ZanGmIDFAController::IsAuthorizationNeeded()) {
        Close();
    }
}

void IDFAAuthorizationOverlay::LaterClicked() {
    SetButtonsEnabled(false);
    ReportDecision("Later");
    Close();
    // Called after Close, so that this overlay has finished its own closing steps before the
    // callback runs.
    ZanGmIDFAController::ExecuteCallback();
}

void IDFAAuthorizationOverlay::ReportDecision(std::string decision) const {
    // The action may run long after the press, so it holds copies of the decision and the params
    // and does not touch the overlay. The show count, however, is read when the action runs.
    ZanGm::DoAfterInitialized([decision = std::move(decision), request = _params] {
        ZanGMAttributionController::Report(
            "ATTCustomOverlay", {{"AbTestId", std::to_string(ZanGm::Config().ExperimentId())},
                                 {"AbTestGroup", std::to_string(ZanGm::Config().ExperimentVariant())},
                                 {"Result", decision},
                                 {"AtStart", engine::Json(request.OpenedAtStart).ToPlainText()},
                                 {"IsInitial", engine::Json(request.IsInitial).ToPlainText()},
                                 {"Count", std::to_string(Preferences::Plain().GetInt(kTotalShowCountKey))}});
    });
}

} // namespace quendrix::ads
