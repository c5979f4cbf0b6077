#pragma once

#include "engine/ui/ui_element.h"

namespace quendrix::engine {

class DrawList;

/// Something that is drawn in its object's rectangle, over its parents and earlier siblings.
class Graphic : public UiElement {
public:
    void Describe(Fields& fields) override;

    const engine::Color& Color() const { return _color; }
    void SetColor(const engine::Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether the pointer stops at this rectangle, however transparent it is.
    bool BlocksTaps() const { return _blocksTaps; }
    void SetBlocksTaps(bool blocks) { _blocksTaps = blocks; }

    /// Adds shapes in the object's own space. `color` is `Color()` with the fades and tints from above worked in.
    virtual void Paint(DrawList& list, const Rect& rect, const engine::Color& color) const = 0;

private:
    engine::Color _color;
    bool _blocksTaps = true;
};

} // namespace quendrix::engine
