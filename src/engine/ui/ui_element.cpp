/*
 * Gives interface components their rectangle, found or added on first use and then kept, and
 * passes on their layout changes.
 */
#include "engine/ui/ui_element.h"

#include "engine/ui/layout/layout.h"

namespace quendrix::engine {

RectTransform& UiElement::GetRectTransform() const {
    if (!_rectTransform) {
        _rectTransform = &RectTransform::Of(GetObject());
    }
    return *_rectTransform;
}

void UiElement::MarkLayoutDirty() const {
    Layout::MarkDirty(GetObject());
}

} // namespace quendrix::engine
