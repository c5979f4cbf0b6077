#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace quendrix::engine {
class Animator;
class Image;
class Object;
} // namespace quendrix::engine

namespace quendrix::screens {

/// The little show of how a charge works, under the lineup and in the CoinRush intro: the hand presses, the ring
/// whitens and fills, the hand lets go and the figure plays its move. Its routine belongs to the screen that shows it.
struct ChargeDemonstration {
    engine::Ref<engine::Image> circle;
    engine::Ref<engine::Image> circleFill;
    engine::Ref<engine::Object> hand;
    /// Plays "ShotAnim" and "SlideAnim".
    engine::Ref<engine::Animator> figure;
    /// What the ring goes back to after each charge.
    engine::Color circleColor;
    /// Puts the figure back as it stands between moves.
    std::function<void()> restFigure;
};

/// A shot, a slide, and both again.
engine::Routine DemonstrateCharge(ChargeDemonstration demonstration);

} // namespace quendrix::screens
