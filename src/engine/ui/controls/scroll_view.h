#pragma once

#include "engine/ui/input/pointer_events.h"
#include "engine/ui/ui_element.h"

namespace quendrix::engine {

/// Slides its content up and down inside the content's parent, by drag, fling and wheel, in real time. Content that is
/// pulled past an end springs back. It needs a graphic to catch the pointer, and a `Mask` to hide the rest.
///
/// It takes the drags that begin on buttons inside it, and calls off their presses.
class ScrollView final : public UiElement,
                         public PointerPressHandler,
                         public PointerDragHandler,
                         public PointerWheelHandler {
public:
    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *_content; }
    RectTransform& Viewport() const;

    /// How far the content's top is above the viewport's, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, within the ends, and stops.
    void SetOffset(float offset);
    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    /// Lays the content out first, so it may follow straight after filling it.
    void SetVerticalPosition(float position);

    /// Canvas units a second; positive while the content moves up.
    float Velocity() const { return _velocity; }
    bool IsScrolling() const { return _dragging || _velocity != 0; }
    /// Raised with the vertical position whenever the view has moved the content.
    Event<float>& Scrolled() { return _scrolled; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override {}
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool TakesDragsFromBelow() const override { return true; }
    void OnWheel(float notches) override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    float Overshoot(float offset) const { return offset - Clamp(offset, 0.0F, MaxOffset()); }
    void Coast(float seconds);
    void MoveTo(float offset);

    Ref<RectTransform> _content;
    Event<float> _scrolled;

    float _velocity = 0;
    bool _dragging = false;
    /// Where the finger would have the content if the ends did not resist.
    float _pulledOffset = 0;
    float _pulledThisFrame = 0;
};

} // namespace quendrix::engine
