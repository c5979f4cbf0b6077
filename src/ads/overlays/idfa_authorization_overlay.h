#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "gm_client/settings/remote_variable.h"
#include "navigation/overlays/overlay_view.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::ads {

struct IDFAAuthorizationOverlayParams : navigation::OverlayParams {
    IDFAAuthorizationOverlayParams(bool openedAtStart, bool isInitial)
        : OverlayParams(navigation::InGameContentTypes::IDFAAuthorizationOverlay),
          OpenedAtStart(openedAtStart),
          IsInitial(isInitial) {}

    /// The request came at launch.
    bool OpenedAtStart;
    /// It is the first of this install.
    bool IsInitial;
};

/// Prepares the player for the platform's own question about tracking. It keeps the banner hidden while it is open.
class IDFAAuthorizationOverlay final : public navigation::OverlayView {
public:
    void Describe(engine::Fields& fields) override;
    void Open(const navigation::OverlayParamsPtr& params) override;
    void Close() override;

    /// Hands over to the platform's question, whose answer closes the overlay.
    void AllowClicked();
    void LaterClicked();

private:
    void OnCreate() override;
    void ShowTexts();
    void WatchBanner();
    void StartHidingBanner();
    static engine::Routine KeepBannerHidden();
    void StopGlow();
    void SetButtonsEnabled(bool enabled);
    void ReportDecision(std::string decision) const;

    engine::Ref<engine::Label> _headerText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::Label> _notTrackText;
    engine::Ref<engine::Label> _allowTrackingText;
    engine::Ref<engine::Label> _laterButtonText;
    engine::Ref<engine::Label> _allowButtonText;
    engine::Ref<engine::Button> _laterButton;
    engine::Ref<engine::Button> _allowButton;
    engine::Ref<engine::Image> _glowImage;

    gm_client::RemoteString _headerString{
        "idfaAuthorizationHeader",
        "<b><color=#02CE55>Allow now</color></b>, so you will not be distracted by random ads later!"};
    gm_client::RemoteString _descriptionString{"idfaAuthorizationDesc", "97% of users want to see tailored ads."};
    gm_client::RemoteBool _localizationEnabled{"idfaAuthorizationLocalizationEnabled", true};
    gm_client::RemoteInt _percent{"idfaAuthorizationDescPercent", 97};

    IDFAAuthorizationOverlayParams _params{false, false};
    engine::Tween _glowTween;
    /// The banner was visible at the opening, or has become so since.
    bool _lastBannerVisibility = false;
    engine::RoutineHandle _bannerHiding;
    /// Owns the subscriptions of one opening.
    std::optional<engine::Tracked> _opening;
};

} // namespace quendrix::ads
