#pragma once

#include "engine/ui/canvas.h"

/// What drawing, hit-testing and layout ask of an object as they walk the interface.
namespace quendrix::engine {

/// The object's first `T`, unless that is disabled. The object itself may be inactive.
template <class T>
T* EnabledComponent(const Object& object) {
    T* component = object.GetComponent<T>();
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

/// Whether a child is drawn and tapped in its turn among its siblings.
inline bool FollowsParentCanvas(const Object& child) {
    if (!child.IsActiveSelf()) {
        return false;
    }
    const auto* canvas = child.GetComponent<Canvas>();
    return canvas == nullptr || (canvas->IsEnabled() && !canvas->SortsItself());
}

/// Whether every enabled group on and above the object passes the test.
inline bool AllGroupsAllow(const Object& object, bool (CanvasGroup::*test)() const) {
    const auto* group = EnabledComponent<CanvasGroup>(object);
    return (group == nullptr || (group->*test)()) &&
           (object.Parent() == nullptr || AllGroupsAllow(*object.Parent(), test));
}

} // namespace quendrix::engine
