#pragma once

#include "engine/ui/rect_transform.h"

namespace quendrix::engine {

/// A component that works on its object's rectangle.
class UiElement : public Component {
public:
    /// An object that was given no rectangle gets one that fills its parent's.
    RectTransform& GetRectTransform() const;

    /// The size that the content would like, for fitters and layout groups. The height is for the present width.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

protected:
    void OnLoaded() override { GetRectTransform(); }
    /// Call when a preferred size may have changed.
    void MarkLayoutDirty() const;

private:
    mutable Ref<RectTransform> _rectTransform;
};

} // namespace quendrix::engine
