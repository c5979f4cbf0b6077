/*
 * Turns what the children ask for into offsets and sizes, one axis at a time. A linear group adds
 * the requests up in its own direction and treats each child alone across it, while a grid
 * disregards them and hands out equal cells. The results are aligned in the room inside the
 * padding, so the group's own size on that axis must be set before it arranges.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/hierarchy.h"

namespace quendrix::engine {
namespace {

bool IgnoresLayout(const Object& object) {
    const auto* element = EnabledComponent<LayoutElement>(object);
    return element != nullptr && element->IgnoreLayout();
}

} // namespace

void LayoutGroup::Describe(Fields& fields) {
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
}

// Must agree with Items on what is ignored, or Layout would let a fitter resize what the group has
// already sized.
bool LayoutGroup::Places(const Object& object) {
    return object.Parent() != nullptr && EnabledComponent<LayoutGroup>(*object.Parent()) != nullptr &&
           !IgnoresLayout(object);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Object* child : GetObject().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        // Only the child's own switch counts, so a group below an inactive parent can still be
        // laid out.
        if (rect != nullptr && child->IsActiveSelf() && !IgnoresLayout(*child)) {
            items.push_back(rect);
        }
    }
    return items;
}

float LayoutGroup::Room(Axis axis) const {
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::AlignedOffset(Axis axis, float size) const {
    const Vec2 point = AlignmentPoint(_align);
    const float spare = Room(axis) - size;
    // The alignment point counts y from the bottom but the offset counts from the top, hence the
    // flip. With room 300, size 100, left padding 10 and a point at 0.5, x is 10 + 200 * 0.5 =
    // 110.
    return axis == AxisX ? _padding.leftBottom.x + spare * point.x : _padding.rightTop.y + spare * (1 - point.y);
}

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Optional("spacing", _spacing);
    fields.Optional("expandWidth", _expandWidth);
    fields.Optional("expandHeight", _expandHeight);
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

float LinearLayoutGroup::ContentSize(Axis axis) const {
    const std::vector<LayoutRequest> requests = Requests(Items(), axis);
    // No requests go to Sum, which returns 0, because the maximum of an empty range is undefined.
    if (axis == _direction || requests.empty()) {
        return Sum(requests).preferred;
    }
    return std::ranges::max(requests, {}, &LayoutRequest::preferred).preferred;
}

std::vector<LayoutRequest> LinearLayoutGroup::Requests(const std::vector<RectTransform*>& items, Axis axis) const {
    const bool expands = axis == AxisX ? _expandWidth : _expandHeight;
    std::vector<LayoutRequest> requests;
    for (const RectTransform* item : items) {
        LayoutRequest& request = requests.emplace_back(RequestOf(*item, axis));
        if (expands && request.flexible == 0) {
            request.flexible = 1;
        }
    }
    return requests;
}

LayoutRequest LinearLayoutGroup::Sum(const std::vector<LayoutRequest>& requests) const {
    // The count is unsigned, so 0 - 1 would wrap to a huge number of gaps.
    const float gaps = requests.empty() ? 0 : _spacing * static_cast<float>(requests.size() - 1);
    LayoutRequest sum{.min = gaps, .preferred = gaps};
    for (const LayoutRequest& request : requests) {
        sum.min += request.min;
        sum.preferred += request.preferred;
        sum.flexible += request.flexible;
    }
    return sum;
}

void LinearLayoutGroup::ArrangeAlong() {
    const std::vector<RectTransform*> items = Items();
    const std::vector<LayoutRequest> requests = Requests(items, _direction);
    const LayoutRequest sum = Sum(requests);
    const float room = Room(_direction);
    // How far the items get from their least to their preferred sizes. Two that ask for 100 to 100
    // and 0 to 200, with spacing 10, sum to 110 and 310; room 210 gives 0.5, so each gets 100 and
    // the row is filled.
    const float comfort = room >= sum.preferred ? 1 : InverseLerp(sum.min, sum.preferred, room);
    // Without flexible items nothing is handed out, and the alignment decides where the spare room
    // goes.
    const float spare = sum.flexible > 0 ? std::max(room - sum.preferred, 0.0F) : 0;

    float offset = AlignedOffset(_direction, Lerp(sum.min, sum.preferred, comfort) + spare);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const LayoutRequest& request = requests[index];
        const float extra = spare > 0 ? spare * request.flexible / sum.flexible : 0;
        const float size = Lerp(request.min, request.preferred, comfort) + extra;
        items[index]->Drive(_direction, offset, size);
        offset += size + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    const std::vector<RectTransform*> items = Items();
    const std::vector<LayoutRequest> requests = Requests(items, axis);
    const float room = Room(axis);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const LayoutRequest& request = requests[index];
        // An item asking for 0 to 80 gets 50 in a room of 50 and 80 in a room of 200. One fixed at
        // 100 keeps its 100 and overhangs a room of 50.
        const float size = request.flexible > 0 ? room : Clamp(room, request.min, request.preferred);
        items[index]->Drive(axis, AlignedOffset(axis, size), size);
    }
}

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("cellSize", _cellSize);
    fields.Optional("spacing", _spacing);
    fields.Optional("columns", _columns);
}

void GridLayoutGroup::Arrange(Axis axis) {
    const int columns = Columns();
    const float start = AlignedOffset(axis, ContentSize(axis));
    const float pitch = _cellSize[axis] + _spacing[axis];
    int index = 0;
    for (RectTransform* item : Items()) {
        const int line = axis == AxisX ? index % columns : index / columns;
        item->Drive(axis, start + static_cast<float>(line) * pitch, _cellSize[axis]);
        ++index;
    }
}

float GridLayoutGroup::ContentSize(Axis axis) const {
    const int columns = Columns();
    // Rows round up: 7 items in 3 columns need (7 + 2) / 3 = 3. With no items, the clamp below
    // removes the lone negative gap.
    const int lines = axis == AxisX ? columns : (static_cast<int>(Items().size()) + columns - 1) / columns;
    return std::max(static_cast<float>(lines) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis], 0.0F);
}

int GridLayoutGroup::Columns() const {
    // Rounding in the canvas's size must not cost a column that fits exactly.
    constexpr float kSlack = 0.01F;
    // The last column has no gap after it, so one is added to the room: 320 with cells of 100 and
    // spacing 10 gives 330.01 / 110, so 3 columns. The result is at least 1 because Arrange and
    // ContentSize divide by it.
    return _columns > 0 ? _columns
                        : std::max(FloorToInt((Room(AxisX) + _spacing.x + kSlack) / (_cellSize.x + _spacing.x)), 1);
}

} // namespace quendrix::engine
