#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// What a `CustomizableButtonElement` is to say, look like and do.
struct CustomizableButtonParams {
    std::string Text;
    engine::Color Color;
    std::function<void()> Action;
};

/// Lets code set the text, the colour and the action of the button on its object.
class CustomizableButtonElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    const std::string& Text() const;
    void SetText(std::string text);
    const engine::Color& Color() const;
    /// Opaque, whatever its alpha; the border gets a darker shade.
    void SetColor(const engine::Color& color);
    /// Carries the colours of the fill and of the border.
    engine::Event<engine::Color, engine::Color>& ColorSet() { return _colorSet; }

    /// The token takes the action off again.
    engine::Token AddCustomAction(std::function<void()> action);
    void ClearCustomAction(engine::Token action) const;

private:
    engine::Ref<engine::Label> _buttonText;
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Image> _borderImage;
    /// Keeps the authored colours.
    bool _overrideColorHandling = false;
    engine::Event<engine::Color, engine::Color> _colorSet;
};

} // namespace quendrix::navigation
