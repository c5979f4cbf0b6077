#pragma once

#include "engine/ui/input/pointer_events.h"
#include "engine/ui/ui_element.h"

namespace quendrix::engine {

/// A control that is used by clicking it, and looks pressed meanwhile. It needs a graphic on or below its object.
class Selectable : public UiElement,
                   public PointerPressHandler,
                   public PointerHoverHandler,
                   public PointerClickHandler {
public:
    void Describe(Fields& fields) override;

    /// The control's own switch. One that is off still stops the pointer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether a click would work now: it is enabled and interactable, and so are the groups above it.
    bool AcceptsClicks() const;
    /// Multiplies the colours of everything on and below its object.
    Color Tint() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    virtual void OnClicked() = 0;
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    bool _interactable = true;
    Color _pressedTint{0.88F, 0.88F, 0.88F};
    Color _disabledTint;
    Ref<RectTransform> _face;
    Vec2 _pressedOffset{0, -8};

    bool _held = false;
    bool _looksPressed = false;
};

} // namespace quendrix::engine
