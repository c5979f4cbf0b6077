#include "engine/tween/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace quendrix::engine {
namespace {

Tween TweenAnchored(RectTransform& rect, Axis axis, float to, float seconds) {
    const auto get = [axis](const RectTransform& moved) { return moved.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& moved, float value) {
        Vec2 position = moved.AnchoredPosition();
        position[axis] = value;
        moved.SetAnchoredPosition(position);
    };
    return TweenProperty(rect, get, set, to, seconds);
}

} // namespace

Tween TweenColor(Graphic& graphic, const Color& to, float seconds) {
    return TweenProperty(graphic, &Graphic::Color, &Graphic::SetColor, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    const auto get = [](const Graphic& faded) { return faded.Color().a; };
    return TweenProperty(graphic, get, &Graphic::SetAlpha, to, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenFill(Image& image, float to, float seconds) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, const Vec2& to, float seconds) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredX(RectTransform& rect, float to, float seconds) {
    return TweenAnchored(rect, AxisX, to, seconds);
}

Tween TweenAnchoredY(RectTransform& rect, float to, float seconds) {
    return TweenAnchored(rect, AxisY, to, seconds);
}

Tween TweenWidth(RectTransform& rect, float to, float seconds) {
    return TweenProperty(rect, &RectTransform::Width, &RectTransform::SetWidth, to, seconds);
}

} // namespace quendrix::engine
