#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {

/// Indexes a `Vec2`.
enum Axis { AxisX, AxisY };

/// Nine points of a rectangle, in reading order.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point as a share of the rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 AlignmentPoint(Alignment alignment);

/// Distances inward from a rectangle's edges.
struct Insets {
    Vec2 leftBottom;
    Vec2 rightTop;

    Vec2 Total() const { return leftBottom + rightTop; }
};

/// One number, `[horizontal, vertical]` or `[left, bottom, right, top]`.
void Decode(const Field& field, Insets& insets);

/// An object's rectangle, anchored in the nearest one above it, or else in the screen. By default it fills that one.
///
/// Sizes and positions are right at once after any change, also on inactive objects; only layout groups and fitters
/// wait for the end of the frame. The object's position is the pivot, and moving the object moves the rectangle.
class RectTransform final : public Component {
public:
    /// The object's rectangle; one is added if it has none.
    static RectTransform& Of(Object& object);

    void Describe(Fields& fields) override;

    /// In the object's own space, so the pivot is at the origin.
    Rect LocalRect() const { return {-_pivot * _size, (Vec2(1) - _pivot) * _size}; }
    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(const Vec2& size);
    void SetWidth(float width) { SetSize(AxisX, width); }
    void SetHeight(float height) { SetSize(AxisY, height); }

    /// How much larger than the span of its anchors the rectangle is: its size, when they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const Vec2& sizeDelta);
    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);

    /// Shares of the rectangle above.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(const Vec2& min, const Vec2& max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(const Vec2& pivot);

    /// The bounding box in world space: for a screen canvas, canvas units from the centre of the screen.
    Rect WorldRect() const;
    /// These two are for rectangles on a screen canvas; screen points are in pixels.
    Vec2 ScreenToLocal(const Vec2& screenPoint) const;
    bool ContainsScreenPoint(const Vec2& screenPoint) const;

    /// The size last given by a template or by code, whatever layout has made of it since; 0 on a stretched axis.
    Vec2 OwnSize() const { return _ownSize; }
    /// For layout: sets the size on one axis and leaves `OwnSize` alone.
    void DriveSize(Axis axis, float size);
    /// For layout: also puts the left or top edge at `offset` from that of the rectangle above.
    void Drive(Axis axis, float offset, float size);
    /// Follows a change of the screen; every other change is followed unasked.
    void Refresh() { Place(AnchoredPosition()); }

private:
    void OnLoaded() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void SetSize(Axis axis, float size);
    void RememberOwnSize(Axis axis);
    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
    bool WasMoved() const;
    void Place(const Vec2& anchoredPosition);
    static void RefreshBelow(const Object& object);

    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    Vec2 _pivot{0.5F};
    Vec2 _sizeDelta;
    Vec2 _ownSize;
    Vec2 _anchoredPosition;

    Vec2 _size;
    Vec2 _anchorPoint;
    /// The rectangle as those below last saw it; none until it is first placed.
    std::optional<Rect> _placed;
};

} // namespace quendrix::engine
