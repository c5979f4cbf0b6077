#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/input/pointer_events.h"

namespace quendrix::engine {

/// Turns what the pointer does into the events of pointer_events.h. Used through `Input`.
class PointerDispatcher {
public:
    const PointerEvent& Current() const { return _event; }
    /// The object of the graphic under the pointer, or null.
    Object* Hovered() const { return _hovered.empty() ? nullptr : _hovered.front().Get(); }

    void MoveTo(const Vec2& position);
    void Press();
    void Release();
    void Wheel(float notches) const;
    /// Releases without a click.
    void Cancel();

private:
    void Hover(Object* hit);
    void Drag();
    void CallOffPress();

    PointerEvent _event;
    /// From the hovered object up to the top of the scene.
    std::vector<Ref<Object>> _hovered;
    Ref<Object> _pressed;
    Ref<Object> _dragged;
};

} // namespace quendrix::engine
