#pragma once

#include "engine/ui/ui_element.h"

namespace quendrix::engine {

/// The root of some interface. Disabling it hides all that is below it.
///
/// An outermost canvas covers the screen, at least `kDesignSize` large. Its world space is canvas units from the centre
/// of the screen, whatever the window's size. With `world` it is instead a flat thing in the scene, and takes no taps.
/// A nested canvas that overrides sorting leaves its place in the hierarchy's order, and the masks above it.
class Canvas final : public UiElement {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    /// Pixels for each canvas unit.
    static float ScaleFactor();
    /// The screen in world space.
    static Rect ScreenRect();
    static Vec2 ScreenToWorld(const Vec2& screenPoint);
    static Vec2 WorldToScreen(const Vec2& worldPoint);
    /// The shown canvases that have a place of their own in the order, back to front.
    static std::vector<const Canvas*> Sorted();

    void Describe(Fields& fields) override;

    /// Higher orders are drawn later and tapped first; equal ones follow the hierarchy.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    /// When off, the pointer passes through everything that is sorted with this canvas.
    bool TakesTaps() const { return _takesTaps; }
    void SetTakesTaps(bool takes) { _takesTaps = takes; }

    bool IsInWorld() const { return _world; }
    /// For a world canvas: drawn over the scene instead of being hidden by what is nearer.
    bool IsOnTop() const { return _onTop; }
    /// Whether it is drawn and tapped apart from the canvas above it.
    bool SortsItself() const { return _world || _overrideSorting || IsOutermost(); }

private:
    struct Registry;

    void OnLoaded() override;

    bool IsOutermost() const;
    bool IsShown() const;

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _takesTaps = true;
    bool _world = false;
    bool _onTop = false;
};

/// Fades, locks or lets the pointer through its object and all below it.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When off, the controls below ignore the pointer, but still stop it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksTaps() const { return _blocksTaps; }
    void SetBlocksTaps(bool blocks) { _blocksTaps = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksTaps = true;
};

/// Shows what is below it only inside its rectangle and, if its object has an image, inside that sprite's shape.
/// Taps are cut by the rectangle alone.
class Mask final : public UiElement {
public:
    void Describe(Fields& fields) override { fields.Optional("showImage", _showImage); }

    /// Whether the image that gives the shape is itself drawn.
    bool ShowsImage() const { return _showImage; }

private:
    bool _showImage = true;
};

} // namespace quendrix::engine
