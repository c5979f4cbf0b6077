/*
 * Opens a popup: its content is bound to the request first, then the request's own opening
 * animation runs, or the default one.
 */
#include "navigation/popups/popup_view.h"

#include "navigation/nav.h"

namespace quendrix::navigation {

bool PopupView::OpenPopup(const PopupParamsPtr& params) {
    StopAnimation();
    Open(params);
    SetCloseButtonVisibility(false);
    if (params->CustomOpeningAnimation) {
        // The last closing left it small.
        GetObject().SetLocalScale(engine::Vec3(1));
        // The completion is handed over with the object, for the custom animation to call.
        params->CustomOpeningAnimation(GetObject(), OpeningCompletion());
    } else {
        AnimateOpening();
    }
    return true;
}

ContentManagerBase& PopupView::Manager() const {
    return *Nav::Popup();
}

} // namespace quendrix::navigation
