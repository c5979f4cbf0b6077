#pragma once

#include "engine/ui/input/pointer_events.h"
#include "navigation/overlays/overlay_view.h"

namespace quendrix::engine {
class Label;
} // namespace quendrix::engine

namespace quendrix::ads {

/// A privacy notice with a link to the policy. Nothing in the game opens it: the consent form asks in its place.
class ConsentOverlay final : public navigation::OverlayView, public engine::PointerClickHandler {
public:
    void Describe(engine::Fields& fields) override;
    void Open(const navigation::OverlayParamsPtr& params) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    engine::Ref<engine::Label> _linkText;
    std::string _iosPrivacyPolicyLink;
    std::string _androidPrivacyPolicyLink;
};

} // namespace quendrix::ads
