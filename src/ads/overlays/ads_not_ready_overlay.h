/*
 * Gives the advert overlays their content names and defines the one that tells of a missing video.
 * Its params carry the same content name, so it can be opened by name or with params.
 */
#pragma once

#include "navigation/overlays/overlay_view.h"

namespace quendrix::ads {

struct AdContentTypes {
    static constexpr const char* AdsNotReadyOverlay = navigation::InGameContentTypes::AdsNotReadyOverlay;
    static constexpr const char* ConsentOverlay = "ConsentOverlay";
};

struct AdsNotReadyOverlayParams : navigation::OverlayParams {
    AdsNotReadyOverlayParams() : OverlayParams(AdContentTypes::AdsNotReadyOverlay) {}
};

/// Says that there is no video to watch.
class AdsNotReadyOverlay final : public navigation::OverlayView {
public:
    void Describe(engine::Fields& fields) override {
        OverlayView::Describe(fields);
        fields.Required("buttonContainer", _buttonContainer);
    }

    void Open(const navigation::OverlayParamsPtr& params) override {
        OverlayView::Open(params);
        // Set after the base Open, so this value is the one left standing.
        SetIsSuccess(false);
    }

    void SetCloseButtonVisibility(bool willBeOpened) override {
        OverlayView::SetCloseButtonVisibility(willBeOpened);
        // The container follows the close button, so the two appear and vanish together.
        _buttonContainer->SetActive(willBeOpened);
    }

private:
    engine::Ref<engine::Object> _buttonContainer;
};

} // namespace quendrix::ads
