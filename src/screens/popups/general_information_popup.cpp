/*
 * Shows a message whose title, icon, close button and action buttons come from the params.
 * OnLoaded remembers the close button the popup was loaded with, Open applies the request to each
 * part and binds the actions, and OnClosed takes those actions off again, so one popup can serve
 * different requests in turn.
 */
#include "screens/popups/general_information_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quendrix::screens {

GeneralInformationPopupParams::GeneralInformationPopupParams(std::string title, engine::SpritePtr icon, bool isClosable,
                                                             std::vector<navigation::CustomizableButtonParams> buttons)
    : PopupParams(navigation::InGameContentTypes::GeneralInfoPopup),
      Title(std::move(title)),
      Icon(std::move(icon)),
      IsClosable(isClosable),
      Buttons(std::move(buttons)) {
    // Open walks the fixed button slots, so a fourth entry would never be shown. It is refused
    // here instead.
    if (Buttons.size() > kMaxButtons) {
        throw std::out_of_range("An information popup has three buttons at most");
    }
}

void GeneralInformationPopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("titleText", _titleText);
    fields.Required("iconImage", _iconImage);
    fields.Required("buttons", _buttons);
}

void GeneralInformationPopup::OnLoaded() {
    PopupView::OnLoaded();
    // Open may set the close button to null, and a later closable request needs this one back.
    _authoredCloseButton = CloseButton();
}

void GeneralInformationPopup::Open(const navigation::PopupParamsPtr& params) {
    PopupView::Open(params);
    const auto& request = dynamic_cast<const GeneralInformationPopupParams&>(*params);

    _authoredCloseButton->GetObject().SetActive(request.IsClosable);
    SetCloseButton(request.IsClosable ? _authoredCloseButton : nullptr);

    _iconImage->SetSprite(request.Icon);
    _iconImage->GetObject().SetActive(request.Icon != nullptr);
    _titleText->SetText(request.Title);
    _titleText->GetObject().SetActive(!request.Title.empty());

    // Walks the slots and not the request, so that slots used by a longer earlier request are
    // hidden again. With two buttons asked for, slots 0 and 1 show and slot 2 is switched off.
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        navigation::CustomizableButtonElement& button = *_buttons[index];
        button.GetObject().SetActive(index < request.Buttons.size());
        if (index < request.Buttons.size()) {
            button.SetText(request.Buttons[index].Text);
            button.SetColor(request.Buttons[index].Color);
            _actions.push_back(button.AddCustomAction(request.Buttons[index].Action));
        }
    }
}

// Pairs token and button by position, which holds because Open fills the slots from 0 without
// gaps. The exchange leaves _actions empty, so the tokens of the next opening start at 0 again.
void GeneralInformationPopup::OnClosed() {
    // Before the base: a handler of the closing may open this popup again.
    for (std::size_t index = 0; const engine::Token action : std::exchange(_actions, {})) {
        _buttons[index++]->ClearCustomAction(action);
    }
    PopupView::OnClosed();
}

} // namespace quendrix::screens
