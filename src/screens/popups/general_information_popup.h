#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "navigation/buttons/customizable_button_element.h"
#include "navigation/popups/popup_view.h"

namespace quendrix::screens {

struct GeneralInformationPopupParams : navigation::PopupParams {
    static constexpr std::size_t kMaxButtons = 3;

    /// Throws std::out_of_range for too many buttons.
    GeneralInformationPopupParams(std::string title, engine::SpritePtr icon, bool isClosable,
                                  std::vector<navigation::CustomizableButtonParams> buttons);

    /// An empty title and a null icon are left out.
    std::string Title;
    engine::SpritePtr Icon;
    bool IsClosable;
    std::vector<navigation::CustomizableButtonParams> Buttons;
};

/// A message with up to three buttons. A button does not close it unless its action does.
class GeneralInformationPopup final : public navigation::PopupView {
public:
    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const GeneralInformationPopupParams*>(&params) != nullptr;
    }
    void Open(const navigation::PopupParamsPtr& params) override;

private:
    void OnLoaded() override;
    void OnClosed() override;

    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Image> _iconImage;
    std::array<engine::Ref<navigation::CustomizableButtonElement>, GeneralInformationPopupParams::kMaxButtons> _buttons;
    engine::Ref<engine::Button> _authoredCloseButton;
    std::vector<engine::Token> _actions;
};

} // namespace quendrix::screens
