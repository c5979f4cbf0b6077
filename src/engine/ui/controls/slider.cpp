/*
 * Shows a value as the fill's right anchor: 3 out of 4 puts it at 0.75 of the parent's width,
 * while the left anchor stays at 0.
 */
#include "engine/ui/controls/slider.h"

namespace quendrix::engine {

void Slider::Describe(Fields& fields) {
    fields.Required("fill", _fill);
    fields.Optional("value", _value);
    fields.Optional("maxValue", _maxValue);
}

void Slider::SetValue(float value) {
    _value = Clamp(value, 0.0F, _maxValue);
    _fill->SetAnchors(Vec2(0), {InverseLerp(0, _maxValue, _value), 1});
}

void Slider::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
    SetValue(_value);
}

void Slider::OnLoaded() {
    UiElement::OnLoaded();
    SetValue(_value);
}

} // namespace quendrix::engine
