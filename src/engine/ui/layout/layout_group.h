#pragma once

#include "engine/ui/layout/layout.h"

namespace quendrix::engine {

/// Places the rectangles of its active children, in their order. It anchors them to its top left corner.
class LayoutGroup : public UiElement {
public:
    void Describe(Fields& fields) override;

    float PreferredWidth() const override { return ContentSize(AxisX) + _padding.Total().x; }
    float PreferredHeight() const override { return ContentSize(AxisY) + _padding.Total().y; }

    void SetAlignment(Alignment alignment) {
        _align = alignment;
        MarkLayoutDirty();
    }

    /// Called by `Layout`: all widths are settled before any height.
    virtual void Arrange(Axis axis) = 0;
    /// Whether the group of this object's parent places it.
    static bool Places(const Object& object);

protected:
    /// The room that the children would like, without the padding.
    virtual float ContentSize(Axis axis) const = 0;

    std::vector<RectTransform*> Items() const;
    /// The room inside the padding.
    float Room(Axis axis) const;
    /// Where something of this size starts once aligned, from the left or top edge.
    float AlignedOffset(Axis axis, float size) const;

private:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override { MarkLayoutDirty(); }

    Insets _padding;
    Alignment _align = Alignment::Center;
};

/// A row or a column. When room is short, children that are sized by their content shrink.
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    float ContentSize(Axis axis) const override;
    std::vector<LayoutRequest> Requests(const std::vector<RectTransform*>& items, Axis axis) const;
    LayoutRequest Sum(const std::vector<LayoutRequest>& requests) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing = 0;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(AxisX) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(AxisY) {}
};

/// Cells of one size, in rows from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

private:
    float ContentSize(Axis axis) const override;
    int Columns() const;

    Vec2 _cellSize;
    Vec2 _spacing;
    /// 0 for as many as fit.
    int _columns = 0;
};

} // namespace quendrix::engine
