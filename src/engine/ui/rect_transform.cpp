/*
 * Turns anchors, pivot, size delta and anchored position into a size and a local position for the
 * object. Changes go through Place, which measures against the rectangle above, writes the
 * position and, when the local rectangle differs from the last one, refreshes those below and
 * marks the layout dirty. Other code may move the object directly; WasMoved notices this by
 * comparing its position with the sum last written, and AnchoredPosition then adopts the new
 * place. A parent must be placed before its children, since they read its size.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace quendrix::engine {
namespace {

/// Full width at three heights, full height at three places, and both.
enum class Stretch { StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight, Stretch };

Rect StretchAnchors(Stretch stretch) {
    const int index = static_cast<int>(stretch);
    // The place within a group of three becomes 0, 0.5 or 1. Heights count from the bottom, hence
    // 1 - share: StretchTop has share 0 and lies at y = 1.
    const float share = static_cast<float>(index % 3) / 2;
    if (index < 3) {
        return {{0, 1 - share}, {1, 1 - share}};
    }
    return index < 6 ? Rect{{share, 0}, {share, 1}} : Rect{Vec2(0), Vec2(1)};
}

/// A name or `[x, y]`.
Vec2 DecodePoint(const Field& field) {
    return field.IsList() ? field.As<Vec2>() : AlignmentPoint(field.As<Alignment>());
}

/// A point, the name of a stretch, or `[left, bottom, right, top]`.
Rect DecodeAnchors(const Field& field) {
    if (field.IsScalar() && field.Text().starts_with("stretch")) {
        return StretchAnchors(field.As<Stretch>());
    }
    if (field.IsList() && field.Items().size() == 4) {
        const auto edges = field.As<Vec4>();
        return {{edges[0], edges[1]}, {edges[2], edges[3]}};
    }
    const Vec2 point = DecodePoint(field);
    return {point, point};
}

} // namespace

Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Reading order runs downward but y runs upward, so the row is flipped: Right is 5, which
    // gives column 2 and row 1, thus (1, 0.5).
    return Vec2(index % 3, 2 - index / 3) / 2.0F;
}

void Decode(const Field& field, Insets& insets) {
    if (field.IsList() && field.Items().size() == 4) {
        const auto edges = field.As<Vec4>();
        insets = {{edges[0], edges[1]}, {edges[2], edges[3]}};
    } else {
        const auto both = field.As<Vec2>();
        insets = {both, both};
    }
}

RectTransform& RectTransform::Of(Object& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr ? *rect : object.AddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& fields) {
    const bool hasSize = fields.Optional("size", _ownSize);
    if (const auto anchor = fields.Take("anchor")) {
        const Rect anchors = DecodeAnchors(*anchor);
        _anchorMin = anchors.min;
        _anchorMax = anchors.max;
    } else if (hasSize) {
        // A size means nothing on a stretched axis, so a size without an anchor centres the
        // rectangle instead of leaving it filling the one above.
        _anchorMin = _anchorMax = Vec2(0.5F);
    }
    const auto pivot = fields.Take("pivot");
    // Needs the final anchors: without a pivot of its own, a rectangle anchored top left also has
    // its pivot there.
    _pivot = pivot ? DecodePoint(*pivot) : (_anchorMin + _anchorMax) / 2.0F;
    fields.Optional("position", _anchoredPosition);

    Insets margin;
    fields.Optional("margin", margin);
    for (const Axis axis : {AxisX, AxisY}) {
        if (_anchorMin[axis] == _anchorMax[axis]) {
            _sizeDelta[axis] = _ownSize[axis];
        } else {
            _ownSize[axis] = 0;
            _sizeDelta[axis] = -margin.Total()[axis];
            // Moves the pivot so that both margins hold. With a parent 100 wide, margins 10 and 30
            // and pivot 0.5, the size delta is -40 and the shift 10 - 20 = -10: the pivot lands at
            // 40 and the 60 wide rectangle spans 10 to 70.
            _anchoredPosition[axis] += margin.leftBottom[axis] + _pivot[axis] * _sizeDelta[axis];
        }
    }
}

void RectTransform::SetSize(const Vec2& size) {
    SetSize(AxisX, size.x);
    SetSize(AxisY, size.y);
}

void RectTransform::SetSize(Axis axis, float size) {
    DriveSize(axis, size);
    // Must follow DriveSize, as it reads the size delta computed there.
    RememberOwnSize(axis);
}

void RectTransform::SetSizeDelta(const Vec2& sizeDelta) {
    _sizeDelta = sizeDelta;
    RememberOwnSize(AxisX);
    RememberOwnSize(AxisY);
    Refresh();
}

void RectTransform::RememberOwnSize(Axis axis) {
    _ownSize[axis] = _anchorMin[axis] == _anchorMax[axis] ? _sizeDelta[axis] : 0;
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = GetObject().LocalPosition();
    if (!_placed) {
        // Before the first placement there is no anchor point to subtract, so the object's local
        // position counts as an extra offset.
        return _anchoredPosition + local;
    }
    // The stored value is returned while nothing moved the object, so repeated refreshes do not
    // gather rounding errors.
    return WasMoved() ? local - _anchorPoint : _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    Place(position);
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(const Vec2& pivot) {
    _pivot = pivot;
    Refresh();
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first = GetObject().TransformPoint({local.min, 0});
    Rect bounds{first, first};
    // All four corners are needed because a rotated object may have its extremes at any of them.
    for (const Vec2& corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = GetObject().TransformPoint({corner, 0});
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Vec2 RectTransform::ScreenToLocal(const Vec2& screenPoint) const {
    return GetObject().InverseTransformPoint({Canvas::ScreenToWorld(screenPoint), GetObject().Position().z});
}

bool RectTransform::ContainsScreenPoint(const Vec2& screenPoint) const {
    // Every point of the screen maps onto the pivot of something that is scaled to nothing.
    const Vec3 scale = GetObject().LossyScale();
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::DriveSize(Axis axis, float size) {
    // The anchors' span already supplies part of the size. Under a parent 200 wide with anchors
    // 0.25 and 0.75, a size of 150 needs a delta of 50.
    _sizeDelta[axis] = size - (_anchorMax[axis] - _anchorMin[axis]) * ParentRect().Size()[axis];
    Refresh();
}

void RectTransform::Drive(Axis axis, float offset, float size) {
    // Read before anything changes, so that the other axis keeps its position.
    Vec2 position = AnchoredPosition();
    // Offsets run down from the top while y runs up. With offset 10, size 40 and pivot 0.5, x is
    // 30 and y is -30, which puts the edges 10 in from the left and the top.
    position[axis] = axis == AxisX ? offset + _pivot.x * size : -offset - (1 - _pivot.y) * size;
    _anchorMin[axis] = _anchorMax[axis] = AlignmentPoint(Alignment::TopLeft)[axis];
    _sizeDelta[axis] = size;
    Place(position);
}

void RectTransform::OnEnable() {
    Layout::MarkDirty(GetObject());
}

void RectTransform::OnDisable() {
    Layout::MarkDirty(GetObject());
}

void RectTransform::OnParentChanged() {
    // A move that kept the world pose changed the local position, and that is then what counts.
    Place(WasMoved() ? Vec2(GetObject().LocalPosition()) - AnchorPointIn(ParentRect()) : _anchoredPosition);
}

Rect RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    // Starts at the parent, so the object's own rectangle is not taken for the one above. Objects
    // without a rectangle in between are passed over.
    const auto* above = parent != nullptr ? parent->GetComponentInParent<RectTransform>() : nullptr;
    return above != nullptr ? above->LocalRect() : Canvas::ScreenRect();
}

Vec2 RectTransform::AnchorPointIn(const Rect& parent) const {
    // With anchors apart, the reference point lies between them at the pivot's share: a parent
    // from -50 to 50, anchors 0.25 and 0.75 and pivot 0 give -25.
    return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

bool RectTransform::WasMoved() const {
    // The exact comparison relies on Place writing this very sum.
    return Vec2(GetObject().LocalPosition()) != _anchorPoint + _anchoredPosition;
}

void RectTransform::Place(const Vec2& anchoredPosition) {
    Object& object = GetObject();
    const Rect parent = ParentRect();
    _anchoredPosition = anchoredPosition;
    _anchorPoint = AnchorPointIn(parent);
    _size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // The fields above already hold the new values, so this asks whether the object still has to
    // be brought to its new place. Its depth is kept.
    if (WasMoved()) {
        object.SetLocalPosition({_anchorPoint + _anchoredPosition, object.LocalPosition().z});
    }
    // A mere move leaves the local rectangle as it was and stops here, since children move along
    // with the object. A new size or pivot goes further down.
    if (_placed != LocalRect()) {
        _placed = LocalRect();
        RefreshBelow(object);
        Layout::MarkDirty(object);
    }
}

void RectTransform::RefreshBelow(const Object& object) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        const Object& child = object.Child(index);
        if (auto* rect = child.GetComponent<RectTransform>()) {
            // Refresh carries on below this child by itself if its rectangle changes, so the walk
            // need not go deeper here.
            rect->Refresh();
        } else {
            RefreshBelow(child);
        }
    }
}

} // namespace quendrix::engine
