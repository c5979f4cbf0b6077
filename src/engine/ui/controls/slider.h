#pragma once

#include "engine/ui/ui_element.h"

namespace quendrix::engine {

/// A bar that shows a value from 0 to a maximum, by stretching its fill over that share of the fill's parent.
/// The player cannot move it.
class Slider final : public UiElement {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamped to 0..MaxValue.
    void SetValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);

private:
    void OnLoaded() override;

    Ref<RectTransform> _fill;
    float _value = 0;
    float _maxValue = 1;
};

} // namespace quendrix::engine
