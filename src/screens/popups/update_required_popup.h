#pragma once

#include "navigation/popups/popup_view.h"

namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::screens {

/// The server wants a newer client. The one button leads to the store page, and the popup stays.
class UpdateRequiredPopup final : public navigation::PopupView {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Ref<navigation::ButtonElement> _okButton;
};

} // namespace quendrix::screens
