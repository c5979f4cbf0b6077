#pragma once

#include "navigation/overlays/overlay_view.h"

namespace quendrix::screens {

/// Says that there is no connection, and goes by itself when one returns.
class NoInternetOverlay final : public navigation::OverlayView {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStatusChanged(bool hasConnection);
};

} // namespace quendrix::screens
