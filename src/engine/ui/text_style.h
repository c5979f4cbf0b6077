#pragma once

#include <string>

#include "engine/text/text_effects.h"
#include "engine/ui/rect_transform.h"

namespace quendrix::engine {

/// Everything about how a text looks. Sizes are in canvas units.
struct TextStyle {
    /// A font of text/fonts.
    std::string font = "body";
    float fontSize = 44;
    /// The text starts at `maxFontSize`, or at `fontSize` while that is 0, and shrinks as far as `minFontSize` to fit.
    bool autoSize = true;
    float minFontSize = 32;
    float maxFontSize = 0;
    /// Multiplies the three sizes above and those in <size> tags, for a text whose sizes come in smaller units.
    float sizeScale = 1;
    Alignment align = Alignment::Center;
    bool wrap = true;
    float lineSpacing = 1;
    Color color;
    TextEffects effects;

    /// `style` names an entry of text/styles to start from; the other fields then change it.
    void Describe(Fields& fields);
};

} // namespace quendrix::engine
