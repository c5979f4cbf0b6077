#include "engine/ui/controls/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/layout/layout.h"

namespace quendrix::engine {
namespace {

/// Rates of exponential change, for each second.
constexpr float kFriction = 2.5F;
constexpr float kFrictionPastEnd = 25;
constexpr float kSpringBack = 12;
constexpr float kVelocityTracking = 20;

/// In canvas units, and units a second.
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5F;
constexpr float kWheelStep = 140;

/// The share of a pull that moves the content just past an end.
constexpr float kGive = 0.55F;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far a pull past an end moves the content: ever less, and never as far as `limit`.
float Resist(float pull, float limit) {
    return pull == 0 ? 0 : pull * kGive * limit / (std::abs(pull) * kGive + limit);
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
}

RectTransform& ScrollView::Viewport() const {
    return *_content->GetObject().Parent()->GetComponentInParent<RectTransform>();
}

float ScrollView::Offset() const {
    return _content->GetObject().LocalPosition().y + _content->LocalRect().max.y - Viewport().LocalRect().max.y;
}

float ScrollView::MaxOffset() const {
    return std::max(_content->Height() - Viewport().Height(), 0.0F);
}

void ScrollView::SetOffset(float offset) {
    _velocity = 0;
    _pulledOffset = Clamp(offset, 0.0F, MaxOffset());
    MoveTo(_pulledOffset);
}

float ScrollView::VerticalPosition() const {
    return 1 - InverseLerp(0, MaxOffset(), Offset());
}

void ScrollView::SetVerticalPosition(float position) {
    Layout::RebuildNow(*_content);
    SetOffset((1 - position) * MaxOffset());
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    _velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    _dragging = IsActiveAndEnabled();
    _velocity = 0;
    _pulledOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) {
        return;
    }
    const RectTransform& viewport = Viewport();
    const float pull =
        viewport.ScreenToLocal(event.position).y - viewport.ScreenToLocal(event.position - event.delta).y;
    _pulledOffset += pull;
    _pulledThisFrame += pull;
    const float overshoot = Overshoot(_pulledOffset);
    MoveTo(_pulledOffset - overshoot + Resist(overshoot, viewport.Height()));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
}

void ScrollView::OnWheel(float notches) {
    SetOffset(Offset() - notches * kWheelStep);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    const float pulled = std::exchange(_pulledThisFrame, 0);
    if (!_dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        _velocity = Lerp(pulled / seconds, _velocity, Decay(kVelocityTracking, seconds));
    }
}

void ScrollView::Coast(float seconds) {
    const float start = Offset();
    const float overshoot = Overshoot(start);
    // Rounding leaves content that rests at an end a hair past it.
    const bool pastEnd = std::abs(overshoot) > kRestDistance / 10;
    if (_velocity == 0 && !pastEnd) {
        return;
    }

    const float friction = pastEnd ? kFrictionPastEnd : kFriction;
    const float slowed = _velocity * Decay(friction, seconds);
    float offset = start + (_velocity - slowed) / friction - overshoot * (1 - Decay(kSpringBack, seconds));
    _velocity = std::abs(slowed) < kRestSpeed ? 0 : slowed;
    if (_velocity == 0 && std::abs(Overshoot(offset)) < kRestDistance) {
        offset -= Overshoot(offset);
    }
    MoveTo(offset);
}

void ScrollView::MoveTo(float offset) {
    const float distance = offset - Offset();
    if (distance != 0) {
        _content->SetAnchoredPosition(_content->AnchoredPosition() + Vec2(0, distance));
        _scrolled.Raise(VerticalPosition());
    }
}

} // namespace quendrix::engine
