/*
 * Passes text, colour and click actions on to the label, the images and the click event of a
 * button. It stores no copy of the text or colour: the getters read the label and the fill image.
 * The click event is likewise looked up at each call.
 */
#include "navigation/buttons/customizable_button_element.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "navigation/elements/button_element.h"
#include "navigation/layout/layout_behaviour.h"

namespace quendrix::navigation {

void CustomizableButtonElement::Describe(engine::Fields& fields) {
    fields.Required("buttonText", _buttonText);
    fields.Required("fillImage", _fillImage);
    fields.Required("borderImage", _borderImage);
    fields.Optional("overrideColorHandling", _overrideColorHandling);
}

const std::string& CustomizableButtonElement::Text() const {
    return _buttonText->Text();
}

void CustomizableButtonElement::SetText(std::string text) {
    _buttonText->SetText(std::move(text));
    // New text can change the label's size, so the layout around it is rebuilt; a label without a
    // parent has none.
    if (engine::Object* parent = _buttonText->GetObject().Parent()) {
        RebuildLayoutSoon(engine::RectTransform::Of(*parent));
    }
}

const engine::Color& CustomizableButtonElement::Color() const {
    return _fillImage->Color();
}

void CustomizableButtonElement::SetColor(const engine::Color& color) {
    constexpr float kBorderShade = 0.7F;
    // With the override set, the call changes nothing and `ColorSet` is not raised.
    if (!_overrideColorHandling) {
        _fillImage->SetColor(color.WithAlpha(1));
        // A fill channel of 0.5 gives a border of 0.35. Alpha is set after the multiplication, so
        // the shade cannot make the border translucent.
        _borderImage->SetColor((color * kBorderShade).WithAlpha(1));
        _colorSet.Raise(_fillImage->Color(), _borderImage->Color());
    }
}

engine::Token CustomizableButtonElement::AddCustomAction(std::function<void()> action) {
    engine::Event<>* click = FindClickAction(GetObject());
    if (click == nullptr) {
        engine::Log::Warning(GetObject().Name() + " does not have any Button component on it.");
    }
    // `None` comes back both for a missing click source and for an empty action; only the former
    // logs a warning.
    return click != nullptr && action ? click->Subscribe(this, std::move(action)) : engine::Token::None;
}

void CustomizableButtonElement::ClearCustomAction(engine::Token action) const {
    if (engine::Event<>* click = FindClickAction(GetObject())) {
        click->Unsubscribe(action);
    }
}

} // namespace quendrix::navigation
