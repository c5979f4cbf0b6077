/*
 * Fills a label with a translated privacy notice that holds a link to the policy, and opens the
 * address when the link is pressed. Open writes the address into the text as the link's id, and
 * OnPointerClick gets it back from the label, so the two share nothing but the label.
 */
#include "ads/overlays/consent_overlay.h"

#include "engine/core/state.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "services/platform.h"
#include "services/url_opener.h"

namespace quendrix::ads {

void ConsentOverlay::Describe(engine::Fields& fields) {
    OverlayView::Describe(fields);
    fields.Required("linkText", _linkText);
    fields.Required("iosPrivacyPolicyLink", _iosPrivacyPolicyLink);
    fields.Required("androidPrivacyPolicyLink", _androidPrivacyPolicyLink);
}

void ConsentOverlay::Open(const navigation::OverlayParamsPtr& params) {
    OverlayView::Open(params);
    const bool isAndroid = services::Platform::Current().kind == services::PlatformKind::Android;
    // Every platform other than Android takes the iOS address.
    const std::string& link = isAndroid ? _androidPrivacyPolicyLink : _iosPrivacyPolicyLink;
    const std::string policy =
        "<u><link=\"" + link + "\">" + engine::Localization::Translate("Consent/PrivacyPolicy") + "</link></u>";
    _linkText->SetText(engine::Localization::Translate("Consent/Notice", {{"PrivacyPolicy", policy}}));
}

void ConsentOverlay::OnPointerClick(const engine::PointerEvent& event) {
    // A press beside the link finds no id and does nothing.
    if (const std::optional<std::string> link = _linkText->LinkAt(event.position)) {
        engine::Service<services::UrlOpener>().Open(*link);
    }
}

} // namespace quendrix::ads
