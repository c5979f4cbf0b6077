/*
 * Shows a wait message: the params settle the kind of overlay and its background, and opening
 * fetches the translated text anew.
 */
#include "screens/overlays/loading_overlay.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"

namespace quendrix::screens {

LoadingOverlayParams::LoadingOverlayParams(bool animationEnabled)
    : OverlayParams(navigation::InGameContentTypes::LoadingOverlay, /*ignoreCloseButton=*/false,
                    /*showBackgroundImage=*/true, animationEnabled) {}

void LoadingOverlay::Describe(engine::Fields& fields) {
    OverlayView::Describe(fields);
    fields.Required("pleaseWaitText", _pleaseWaitText);
}

void LoadingOverlay::Open(const navigation::OverlayParamsPtr& params) {
    OverlayView::Open(params);
    std::string text = engine::Localization::Translate("Overlays/PleaseWait");
    // Keeps the message free of tabs and line breaks. Each one becomes a space, so a translation
    // split by "\n" gets one space there, and "\r\n" gets two.
    std::ranges::replace_if(
        text, [](char letter) { return letter == '\t' || letter == '\n' || letter == '\r'; }, ' ');
    _pleaseWaitText->SetText(std::move(text));
}

} // namespace quendrix::screens
