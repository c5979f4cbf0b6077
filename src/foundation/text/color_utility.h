#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace quendrix::foundation {

class ColorUtility {
public:
    /// Reads the first six digits after any number of '#'. The alpha is 0; an unreadable text gives opaque magenta.
    static engine::Color ToColor(std::string_view text);
    /// "#RRGGBB"
    static std::string ToHex(const engine::Color& color);
};

} // namespace quendrix::foundation
