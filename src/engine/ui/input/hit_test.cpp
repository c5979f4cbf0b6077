/*
 * Finds what the pointer lands on by walking the interface from front to back, so the first hit is
 * the foremost. HitTest brings the layout up to date, then takes the canvases last to first;
 * Foremost tries an object's children, last sibling first, before the object itself.
 */
#include "engine/ui/input/hit_test.h"

#include <ranges>

#include "engine/ui/graphic.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/layout/layout.h"

namespace quendrix::engine {
namespace {

bool StopsPointer(const Object& object, const Vec2& point) {
    return std::ranges::any_of(object.GetComponents<Graphic>(), [&](const Graphic* graphic) {
        return graphic->IsEnabled() && graphic->BlocksTaps() && graphic->GetRectTransform().ContainsScreenPoint(point);
    });
}

Object* Foremost(Object& object, const Vec2& point) {
    const auto* mask = EnabledComponent<Mask>(object);
    // Content outside the mask is hidden, so the whole branch is skipped there.
    if (mask != nullptr && !mask->GetRectTransform().ContainsScreenPoint(point)) {
        return nullptr;
    }
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        Object& child = object.Child(index);
        if (Object* hit = FollowsParentCanvas(child) ? Foremost(child, point) : nullptr) {
            return hit;
        }
    }
    // Children may stick out of their parent, so its own rectangle is tested only now. A refusal
    // by a group gives null, and the search goes on behind this object.
    return StopsPointer(object, point) && AllGroupsAllow(object, &CanvasGroup::BlocksTaps) ? &object : nullptr;
}

} // namespace

Object* HitTest(const Vec2& screenPoint) {
    Layout::Flush();
    const std::vector<const Canvas*> canvases = Canvas::Sorted();
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (canvas->IsInWorld() || !canvas->TakesTaps()) {
            continue;
        }
        if (Object* hit = Foremost(canvas->GetObject(), screenPoint)) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace quendrix::engine
