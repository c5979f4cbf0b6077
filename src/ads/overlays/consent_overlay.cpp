#include "ads/overlays/consent_overlay.h"

#include "engine/core/state.h"
#include "engine/ui/label.h"
#include "services/platform.h"
#include "services/url_opener.h"

namespace quendrix::ads {
namespace {

constexpr const char* kNotice =
    "Your privacy is our concern.\nWe intend to provide\ntransparency and ensure \nuser privacy. Please learn more "
    "about how we process the data\nthat can be obtained about you\nor your device. By continuing\nyou confirm that "
    "you acknowledge and accept our ";

} // namespace

void ConsentOverlay::Describe(engine::Fields& fields) {
    OverlayView::Describe(fields);
    fields.Required("linkText", _linkText);
    fields.Required("iosPrivacyPolicyLink", _iosPrivacyPolicyLink);
    fields.Required("androidPrivacyPolicyLink", _androidPrivacyPolicyLink);
}

void ConsentOverlay::Open(const navigation::OverlayParamsPtr& params) {
    OverlayView::Open(params);
    const bool isAndroid = services::Platform::Current().kind == services::PlatformKind::Android;
    const std::string& link = isAndroid ? _androidPrivacyPolicyLink : _iosPrivacyPolicyLink;
    _linkText->SetText(kNotice + ("<u><link=\"" + link + "\">privacy policy</link></u>."));
}

void ConsentOverlay::OnPointerClick(const engine::PointerEvent& event) {
    if (const std::optional<std::string> link = _linkText->LinkAt(event.position)) {
        engine::Service<services::UrlOpener>().Open(*link);
    }
}

} // namespace quendrix::ads
