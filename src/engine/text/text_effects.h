#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace quendrix::engine {

/// Lengths are in em, so that they shrink with the text.
struct TextEffects {
    /// 0 for none; at most about 0.14.
    float outline = 0;
    Color outlineColor = kBlack;
    /// How far the shadow, which includes the outline, is moved; zero for none.
    Vec2 shadow;
    Color shadowColor = kBlack;
};

} // namespace quendrix::engine
