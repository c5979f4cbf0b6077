/*
 * Turns pointer events into a pressed look and, when clicks are accepted, a call to OnClicked.
 * `_held` remembers a press that began here and `_looksPressed` what is shown, so leaving drops
 * the look and coming back restores it.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/hierarchy.h"

namespace quendrix::engine {

void Selectable::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("pressedTint", _pressedTint);
    fields.Optional("disabledTint", _disabledTint);
    fields.Optional("face", _face);
    fields.Optional("pressedOffset", _pressedOffset);
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        // Without this, a pointer coming back would show a switched-off control as pressed.
        _held = false;
        ShowPressed(false);
    }
}

bool Selectable::AcceptsClicks() const {
    return _interactable && IsActiveAndEnabled() && AllGroupsAllow(GetObject(), &CanvasGroup::IsInteractable);
}

Color Selectable::Tint() const {
    if (!_interactable) {
        return _disabledTint;
    }
    return _looksPressed ? _pressedTint : kWhite;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    _held = AcceptsClicks();
    ShowPressed(_held);
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    _held = false;
    ShowPressed(false);
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    ShowPressed(_held);
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    ShowPressed(false);
}

void Selectable::OnPointerClick(const PointerEvent& /*event*/) {
    // Asked again, as the control or a group above it may have been switched off since the press.
    if (AcceptsClicks()) {
        OnClicked();
    }
}

void Selectable::OnDisable() {
    _held = false;
    ShowPressed(false);
}

void Selectable::ShowPressed(bool pressed) {
    // The face moves by a relative step, so repeating the same state must do nothing, or it would
    // drift.
    if (std::exchange(_looksPressed, pressed) != pressed && _face) {
        _face->SetAnchoredPosition(_face->AnchoredPosition() + (pressed ? _pressedOffset : -_pressedOffset));
    }
}

} // namespace quendrix::engine
