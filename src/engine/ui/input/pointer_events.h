#pragma once

#include "engine/core/math.h"

/// A component takes pointer events by also deriving from some of these interfaces. An event starts at the foremost
/// graphic under the pointer and bubbles up to the first object with an enabled handler; all of that object's handlers
/// get it. A disabled or inactive component gets nothing.
namespace quendrix::engine {

/// Positions are in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the previous position.
    Vec2 delta;
    bool isDown = false;
    bool isDragging = false;
};

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Goes to the pressed object wherever the pointer is. A press that is called off, by a loss of focus or by another
    /// object's drag, gets an exit first.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    /// Follows the up, when the press ends on the object on which it began.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// These go to every object from the graphic under the pointer upward.
class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    /// The pressed pointer has moved a little way. The first step follows at once.
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Follows the up and the click.
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    /// Whether it also gets the drags that begin on handlers below it, as a list does from its rows.
    virtual bool TakesDragsFromBelow() const { return false; }
};

class PointerWheelHandler {
public:
    virtual ~PointerWheelHandler() = default;
    /// Positive away from the player, which scrolls towards the start.
    virtual void OnWheel(float notches) = 0;
};

} // namespace quendrix::engine
