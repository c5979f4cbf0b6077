/*
 * Opens, replaces and closes panels, leaving the transitions to the panel views. The overloads
 * build or amend a request and pass it to one `Open` or one `ChangePanel`. A change first tells
 * the shown panel which transition comes next, holds popups back, closes that panel and then opens
 * the new one.
 */
#include "navigation/panels/panel_manager.h"

#include "engine/ui/image.h"
#include "navigation/nav.h"

namespace quendrix::navigation {

void PanelManager::Describe(engine::Fields& fields) {
    ContentManagerBase::Describe(fields);
    fields.Required("fadeInOutBackgroundImage", _fadeInOutBackgroundImage);
}

ContentBase* PanelManager::Open(const PanelParamsPtr& params) {
    // The request is checked before its transition is read. With a panel shown, `None` is refused,
    // while `Slide` or `Crossfade` may open over it.
    if (Refuses(params.get()) || (ActiveView() && params->TransitionType == PanelTransitionType::None)) {
        return nullptr;
    }
    // The view fades with the image it finds in its request, so this must be set before
    // `OpenPanel`.
    params->TransitionImage = _fadeInOutBackgroundImage;
    ContentBase* view = Initialize(params);
    if (view != nullptr) {
        ActivePanelView()->OpenPanel(params);
    }
    return view;
}

ContentBase* PanelManager::Open(const PanelParamsPtr& params, PanelTransitionType transitionType) {
    if (params) {
        params->TransitionType = transitionType;
    }
    return Open(params);
}

ContentBase* PanelManager::Open(const std::string& contentType, NavigationType navigationType,
                                PanelTransitionType transitionType) {
    return Open(std::make_shared<PanelParams>(contentType, navigationType, transitionType));
}

void PanelManager::ChangePanel(PanelParamsPtr params) {
    // Asked before the shown panel closes, which would leave none.
    if (Refuses(params.get())) {
        return;
    }
    if (const auto shown = ActivePanelView()) {
        if (shown->ContentType() == params->ContentType) {
            return;
        }
        // `ClosePanel` chooses its way out by this, so it has to be set before the closing starts.
        shown->SetNextTransitionType(params->TransitionType);
    }
    // Lifted again by `OpenPanel` or `FinishOpening` of the new panel.
    Nav::Popup()->SetShouldOpenPopup(false);
    CloseAndDo([this, params = std::move(params)] { Open(params); });
}

void PanelManager::ChangePanel(PanelParamsPtr params, PanelTransitionType transitionType) {
    if (params) {
        params->TransitionType = transitionType;
    }
    ChangePanel(std::move(params));
}

void PanelManager::ChangePanel(const std::string& contentType, NavigationType navigationType,
                               PanelTransitionType transitionType) {
    ChangePanel(std::make_shared<PanelParams>(contentType, navigationType, transitionType));
}

void PanelManager::Close() {
    ContentManagerBase::Close();
    if (const auto shown = ActivePanelView()) {
        shown->ClosePanel();
    }
}

void PanelManager::ContentClosed(bool /*isSuccess*/) {
    // Read first, while the closing panel is still the active one.
    _previousPanelView = ActivePanelView();
    ContentManagerBase::ContentClosed(false);
}

} // namespace quendrix::navigation
