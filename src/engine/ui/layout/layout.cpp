/*
 * Keeps a queue of objects whose layout must be redone, and rebuilds each from the top down.
 * MarkDirty climbs from a changed object to the outermost one that depends on it and queues that.
 * Flush empties the queue in two phases of the frame, while RebuildNow goes past it. RequestOf
 * tells groups and fitters what size to aim for.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/application.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/layout/layout_group.h"

namespace quendrix::engine {
namespace {

struct LayoutQueue : Tracked {
    LayoutQueue() {
        Application::On(Phase::Layout).Subscribe(&Layout::Flush);
        // Popups open, and rows are destroyed, later in the frame; they must not be drawn out of place.
        Application::On(Phase::Output).Subscribe(&Layout::Flush);
    }

    std::vector<Ref<Object>> roots;
    /// A rebuild reaches all that it resizes, so what it changes need not be queued.
    bool rebuilding = false;
};

bool IsFitted(const Object& object, Axis axis) {
    const auto* fitter = EnabledComponent<ContentSizeFitter>(object);
    return fitter != nullptr && fitter->Fits(axis);
}

float ContentSizeOf(const Object& object, Axis axis) {
    // The group comes before the graphic, so a panel with a background is sized by its children.
    const UiElement* content = EnabledComponent<LayoutGroup>(object);
    if (content == nullptr) {
        content = EnabledComponent<Graphic>(object);
    }
    if (content == nullptr) {
        return 0;
    }
    return axis == AxisX ? content->PreferredWidth() : content->PreferredHeight();
}

void Arrange(Object& object, Axis axis, bool placedByGroup) {
    // An object's size is settled before its group divides the room among the children. Where a
    // parent's group places the object, its fitter is left out, as RequestOf already counted it
    // for that group.
    if (!placedByGroup && IsFitted(object, axis)) {
        RectTransform& rect = RectTransform::Of(object);
        rect.DriveSize(axis, RequestOf(rect, axis).preferred);
    }
    if (auto* group = EnabledComponent<LayoutGroup>(object)) {
        group->Arrange(axis);
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (Object& child = object.Child(index); child.IsActiveSelf()) {
            Arrange(child, axis, LayoutGroup::Places(child));
        }
    }
}

void Rebuild(Object& root) {
    struct Scope {
        bool& rebuilding;
        // Clears the flag on an exception too; otherwise MarkDirty would ignore all later
        // requests.
        ~Scope() { rebuilding = false; }
    } const scope{State<LayoutQueue>().rebuilding = true};
    // Wrapped text needs its width before its height can be known, hence two full passes.
    Arrange(root, AxisX, false);
    Arrange(root, AxisY, false);
}

Object& OutermostDependant(Object& object) {
    // For an icon placed by a row that is itself placed by a list, this is the list, provided no
    // group places that.
    return LayoutGroup::Places(object) ? OutermostDependant(*object.Parent()) : object;
}

} // namespace

void Layout::MarkDirty(Object& object) {
    LayoutQueue& queue = State<LayoutQueue>();
    if (queue.rebuilding) {
        return;
    }
    Object& root = OutermostDependant(object);
    const bool hasLayout =
        EnabledComponent<LayoutGroup>(root) != nullptr || EnabledComponent<ContentSizeFitter>(root) != nullptr;
    if (hasLayout && std::ranges::none_of(queue.roots, [&](const Ref<Object>& known) { return known == &root; })) {
        queue.roots.emplace_back(&root);
    }
}

void Layout::Flush() {
    for (const Ref<Object>& root : std::exchange(State<LayoutQueue>().roots, {})) {
        // An inactive one asks again when it is switched on.
        if (root && root->IsActiveInHierarchy()) {
            // Climbs again, since the object may have come under another group after it was
            // queued.
            Guarded([&] { Rebuild(OutermostDependant(*root)); });
        }
    }
}

void Layout::RebuildNow(RectTransform& root) {
    Rebuild(OutermostDependant(root.GetObject()));
}

LayoutRequest RequestOf(const RectTransform& rect, Axis axis) {
    const Object& object = rect.GetObject();
    const auto* element = EnabledComponent<LayoutElement>(object);
    const float own = rect.OwnSize()[axis];
    const bool byContent = own <= 0 || IsFitted(object, axis);

    // An own width of 200 makes both values 200, which leaves nothing to shrink. Without an own
    // width, content of 120 gives 0 and 120, and a LayoutElement minimum of 150 then lifts both to
    // 150.
    LayoutRequest request{.min = byContent ? 0 : own, .preferred = byContent ? ContentSizeOf(object, axis) : own};
    if (element != nullptr) {
        request.min = std::max(request.min, element->MinSize()[axis]);
        request.preferred = std::max(request.preferred, request.min);
        request.flexible = element->Flexible()[axis];
    }
    return request;
}

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("ignoreLayout", _ignoreLayout);
    fields.Optional("minWidth", _minSize.x);
    fields.Optional("minHeight", _minSize.y);
    fields.Optional("flexibleWidth", _flexible.x);
    fields.Optional("flexibleHeight", _flexible.y);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    MarkGroupDirty();
}

void LayoutElement::SetMinSize(const Vec2& size) {
    _minSize = size;
    MarkLayoutDirty();
}

// Starts at the parent, because an ignored object does not count as placed, and a climb from it
// would stop short of the group.
void LayoutElement::MarkGroupDirty() const {
    if (Object* parent = GetObject().Parent()) {
        Layout::MarkDirty(*parent);
    }
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields.Optional("width", _width);
    fields.Optional("height", _height);
}

} // namespace quendrix::engine
