#pragma once

#include "engine/ui/ui_element.h"

namespace quendrix::engine {

/// Runs layout groups and fitters: once a frame, after the late updates, and only where something changed.
class Layout {
public:
    /// Asks for a rebuild of whatever depends on this object's size or content.
    static void MarkDirty(Object& object);
    /// Does now the rebuilds that were asked for.
    static void Flush();
    /// Lays out this rectangle, all below it and the groups that place it now, even if it is inactive.
    static void RebuildNow(RectTransform& root);
};

/// What one object asks of its layout group, on one axis.
struct LayoutRequest {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// An object keeps its own size, unless it has none, a fitter or a `LayoutElement`.
LayoutRequest RequestOf(const RectTransform& rect, Axis axis);

/// Changes what its object asks of the layout group above.
class LayoutElement final : public UiElement {
public:
    void Describe(Fields& fields) override;

    /// An ignored object takes no room and stays where it is.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);
    Vec2 MinSize() const { return _minSize; }
    void SetMinSize(const Vec2& size);
    Vec2 Flexible() const { return _flexible; }

private:
    void OnEnable() override { MarkGroupDirty(); }
    void OnDisable() override { MarkGroupDirty(); }
    void MarkGroupDirty() const;

    bool _ignoreLayout = false;
    Vec2 _minSize;
    Vec2 _flexible;
};

/// Gives its rectangle the size that its layout group, or else its graphic, prefers. It grows from its pivot.
class ContentSizeFitter final : public UiElement {
public:
    void Describe(Fields& fields) override;

    bool Fits(Axis axis) const { return axis == AxisX ? _width : _height; }

private:
    void OnEnable() override { MarkLayoutDirty(); }

    bool _width = false;
    bool _height = false;
};

} // namespace quendrix::engine
