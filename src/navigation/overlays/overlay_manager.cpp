/*
 * Opens overlays through the shared content manager and keeps the background in step with them. An
 * opening prepares the view, shows the background, then hands the request to the view. Closing is
 * left to the view, and `ContentClosed` then sets the background by whether a view is still
 * active.
 */
#include "navigation/overlays/overlay_manager.h"

#include "engine/ui/graphic.h"

namespace quendrix::navigation {

void OverlayManager::Describe(engine::Fields& fields) {
    ContentManagerBase::Describe(fields);
    fields.Required("backgroundImage", _backgroundImage);
}

ContentBase* OverlayManager::Open(const std::string& contentType) {
    return ActiveView() ? nullptr : Open(std::make_shared<OverlayParams>(contentType));
}

ContentBase* OverlayManager::Open(OverlayParamsPtr params) {
    ContentBase* view = Initialize(params);
    if (view != nullptr) {
        // The request is read here, before the next line moves it away.
        UpdateBackground(params->ShowBackgroundImage);
        ActiveOverlayView()->OpenOverlay(std::move(params));
    }
    return view;
}

void OverlayManager::Close() {
    ContentManagerBase::Close();
    if (const auto overlay = ActiveOverlayView()) {
        overlay->Close();
    }
}

void OverlayManager::CloseButtonClicked() {
    if (const auto overlay = ActiveOverlayView()) {
        overlay->CloseButtonClicked();
    }
}

void OverlayManager::ContentClosed(bool /*isSuccess*/) {
    // Taken before the base class handles the closing, because the handle comes from the active
    // view.
    _previousOverlayView = ActiveOverlayView();
    ContentManagerBase::ContentClosed(false);
    UpdateBackground();
}

void OverlayManager::UpdateBackground(bool showBackgroundImage) {
    engine::Object& background = _backgroundImage->GetObject();
    if (!ActiveView()) {
        if (_initialBackgroundColor) {
            _backgroundImage->SetColor(*std::exchange(_initialBackgroundColor, std::nullopt));
        }
        background.SetActive(false);
    } else if (!background.IsActiveSelf()) {
        // The colour is kept just when the background goes from hidden to shown. A second overlay
        // opened over the first skips this branch, so a colour made transparent below is not
        // mistaken for the original.
        _initialBackgroundColor = _backgroundImage->Color();
        if (!showBackgroundImage) {
            // It takes the input even when it is not to be seen.
            _backgroundImage->SetColor(_initialBackgroundColor->WithAlpha(0));
        }
        background.SetActive(true);
    }
}

} // namespace quendrix::navigation
