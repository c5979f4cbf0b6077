/*
 * Runs the opening and closing of one overlay, animated or at once as its request says, and names
 * the overlay manager as its owner.
 */
#include "navigation/overlays/overlay_view.h"

#include "navigation/nav.h"

namespace quendrix::navigation {

void OverlayView::OpenOverlay(OverlayParamsPtr params) {
    StopAnimation();
    _overlayParams = std::move(params);
    Open(_overlayParams);
    SetCloseButtonVisibility(false);
    if (_overlayParams->AnimationEnabled) {
        AnimateOpening();
    } else {
        GetObject().SetLocalScale(engine::Vec3(1));
        FinishOpening();
    }
}

void OverlayView::Close() {
    // A view that has had no request yet closes without an animation.
    if (_overlayParams && _overlayParams->AnimationEnabled) {
        AnimateClosing();
    } else {
        FinishClosing();
    }
}

ContentManagerBase& OverlayView::Manager() const {
    return *Nav::Overlay();
}

} // namespace quendrix::navigation
