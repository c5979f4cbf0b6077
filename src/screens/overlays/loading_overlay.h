/*
 * Declares the wait overlay and its params, where the caller chooses just the animation.
 */
#pragma once

#include "navigation/overlays/overlay_view.h"

namespace quendrix::engine {
class Label;
}

namespace quendrix::screens {

struct LoadingOverlayParams : navigation::OverlayParams {
    explicit LoadingOverlayParams(bool animationEnabled);
};

/// "Please wait". Whoever opens it closes it.
class LoadingOverlay final : public navigation::OverlayView {
public:
    void Describe(engine::Fields& fields) override;
    void Open(const navigation::OverlayParamsPtr& params) override;

private:
    // Bound in Describe as a required field, since Open writes to it without a null check.
    engine::Ref<engine::Label> _pleaseWaitText;
};

} // namespace quendrix::screens
