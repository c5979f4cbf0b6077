#pragma once

#include "engine/core/color.h"
#include "engine/tween/tween.h"

namespace quendrix::engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// The target of each of these is the component.
Tween TweenColor(Graphic& graphic, const Color& to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);

Tween TweenAnchoredPosition(RectTransform& rect, const Vec2& to, float seconds);
Tween TweenAnchoredX(RectTransform& rect, float to, float seconds);
Tween TweenAnchoredY(RectTransform& rect, float to, float seconds);
Tween TweenWidth(RectTransform& rect, float to, float seconds);

} // namespace quendrix::engine
