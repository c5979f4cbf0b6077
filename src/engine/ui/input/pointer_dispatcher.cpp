/*
 * Sends what one pointer does to handler components, found by climbing from the hit object through
 * its parents. MoveTo sets the position and the hovered chain, and Press, Release and Wheel act on
 * what the last move left there. Press remembers who gets the up and who gets the drags, further
 * moves become a drag past a threshold, and Release or Cancel lets go of both.
 */
#include "engine/ui/input/pointer_dispatcher.h"

#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_test.h"

namespace quendrix::engine {
namespace {

/// In canvas units: more than a finger wobbles in a tap.
constexpr float kDragThreshold = 16;

template <class Handler>
bool IsListening(const Handler* handler) {
    // The handler interfaces do not derive from Component, so this casts across to the component
    // behind them.
    return dynamic_cast<const Component&>(*handler).IsActiveAndEnabled();
}

template <class Handler>
bool Handles(const Object& object) {
    return std::ranges::any_of(object.GetComponents<Handler>(), IsListening<Handler>);
}

bool HandlesPresses(const Object& object) {
    return Handles<PointerPressHandler>(object) || Handles<PointerClickHandler>(object);
}

bool TakesDragsFromBelow(const Object& object) {
    return std::ranges::any_of(object.GetComponents<PointerDragHandler>(), [](const PointerDragHandler* handler) {
        return IsListening(handler) && handler->TakesDragsFromBelow();
    });
}

/// The first object from `object` upward that passes the test, or null.
Object* Bubble(Object* object, bool (*test)(const Object&)) {
    while (object != nullptr && !test(*object)) {
        object = object->Parent();
    }
    return object;
}

/// The handlers are chosen first, so that one which closes its screen does not rob the others of the event.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<Object>& object, void (Handler::*method)(Parameter), Argument argument) {
    if (!object) {
        return;
    }
    std::vector<Handler*> handlers = object->GetComponents<Handler>();
    std::erase_if(handlers, std::not_fn(IsListening<Handler>));
    for (Handler* handler : handlers) {
        Guarded([&] { (handler->*method)(argument); });
    }
}

} // namespace

void PointerDispatcher::MoveTo(const Vec2& position) {
    _event.delta = position - _event.position;
    _event.position = position;
    Hover(HitTest(position));
    if (_dragged && _event.delta != Vec2(0)) {
        Drag();
    }
}

void PointerDispatcher::Press() {
    if (_event.isDown) {
        return;
    }
    _event.isDown = true;
    _event.pressPosition = _event.position;
    _pressed = Bubble(Hovered(), HandlesPresses);
    // The nearest object that takes drags from below wins even over a drag handler closer to the
    // pointer: with a slider inside such a list, the list gets the drag.
    Object* list = Bubble(Hovered(), TakesDragsFromBelow);
    _dragged = list != nullptr ? list : Bubble(Hovered(), Handles<PointerDragHandler>);
    Send(_pressed, &PointerPressHandler::OnPointerDown, _event);
}

void PointerDispatcher::Release() {
    _event.isDown = false;
    const Ref<Object> pressed = std::exchange(_pressed, nullptr);
    const Ref<Object> dragged = std::exchange(_dragged, nullptr);
    // Decided before the up is sent, so that its handlers cannot change the answer. With nothing
    // pressed and nothing hovered this is true, but Send drops the null.
    const bool clicked = pressed == Bubble(Hovered(), HandlesPresses);
    Send(pressed, &PointerPressHandler::OnPointerUp, _event);
    if (clicked) {
        Send(pressed, &PointerClickHandler::OnPointerClick, _event);
    }
    if (std::exchange(_event.isDragging, false)) {
        Send(dragged, &PointerDragHandler::OnEndDrag, _event);
    }
}

void PointerDispatcher::Wheel(float notches) const {
    Send(Bubble(Hovered(), Handles<PointerWheelHandler>), &PointerWheelHandler::OnWheel, notches);
}

void PointerDispatcher::Cancel() {
    // This empties the hovered chain and the pressed object, so Release has nothing to click and
    // only ends a drag that had begun.
    CallOffPress();
    Release();
}

void PointerDispatcher::Hover(Object* hit) {
    std::vector<Ref<Object>> chain;
    for (Object* object = hit; object != nullptr; object = object->Parent()) {
        chain.emplace_back(object);
    }
    // Objects in both chains hear nothing: from one row of a list to the next, the first row exits
    // and the second enters, while the list stays hovered.
    const std::vector<Ref<Object>> previous = std::exchange(_hovered, chain);
    for (const Ref<Object>& object : previous) {
        if (std::ranges::count(chain, object) == 0) {
            Send(object, &PointerHoverHandler::OnPointerExit, _event);
        }
    }
    for (const Ref<Object>& object : chain) {
        if (std::ranges::count(previous, object) == 0) {
            Send(object, &PointerHoverHandler::OnPointerEnter, _event);
        }
    }
}

void PointerDispatcher::Drag() {
    if (!_event.isDragging) {
        // Measured from where the press began, so small moves add up. At a scale factor of 2 the
        // drag begins at 32 pixels.
        if (glm::distance(_event.position, _event.pressPosition) < kDragThreshold * Canvas::ScaleFactor()) {
            return;
        }
        _event.isDragging = true;
        // An object that is both pressed and dragged keeps its press, and is still clicked if the
        // release finds the pointer on it.
        if (_pressed != _dragged) {
            CallOffPress();
        }
        Send(_dragged, &PointerDragHandler::OnBeginDrag, _event);
    }
    Send(_dragged, &PointerDragHandler::OnDrag, _event);
}

void PointerDispatcher::CallOffPress() {
    // Handlers that make their own clicks out of the up know from the exit that this is none.
    Hover(nullptr);
    Send(std::exchange(_pressed, nullptr), &PointerPressHandler::OnPointerUp, _event);
}

} // namespace quendrix::engine
