#include "navigation/elements/button_element.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/input/input.h"
#include "navigation/elements/masks.h"

namespace quendrix::navigation {

ButtonElement::ButtonElement() {
    _lockerInteractable.LockStatusChanged().Subscribe(this, [this](bool locked) { InternalInteractable(!locked); });
}

void ButtonElement::Describe(engine::Fields& fields) {
    ElementBehaviour::Describe(fields);
    fields.Optional("mask", _mask);
}

void ButtonElement::Initialize() {
    ElementBehaviour::Initialize();
    if (!_mask) {
        _mask = GetComponent<ElementMasker>();
    }
}

void ButtonElement::InternalEnable(bool enable) {
    ElementBehaviour::InternalEnable(enable);
    if (_mask) {
        _mask->Enable(!IsEnabled());
    }
}

void ButtonElement::InternalInteractable(bool interactable) {
    _interactable = interactable;
    _interactableStatusChanged.Raise(interactable);
    if (_pointerDown && !interactable) {
        _clickCancelled = true;
    }
}

void ButtonElement::OnActivationAnimationStart() {
    _animating = true;
    SetInteractable(false, LockTypes::ActivationAnimation);
}

void ButtonElement::OnActivationAnimationEnd(bool active) {
    if (std::exchange(_animating, false)) {
        SetInteractable(true, LockTypes::ActivationAnimation);
    }
    ElementBehaviour::OnActivationAnimationEnd(active);
}

void ButtonElement::OnDisable() {
    // The release will not be delivered now, and the face must not stay pressed in.
    if (std::exchange(_pointerDown, false)) {
        _up.Raise(engine::Input::Pointer());
    }
}

void ButtonElement::OnPointerDown(const engine::PointerEvent& event) {
    if (TakesPointer()) {
        _clickCancelled = false;
        _pointerDown = true;
        _down.Raise(event);
    }
}

void ButtonElement::OnPointerExit(const engine::PointerEvent& event) {
    if (TakesPointer()) {
        _exit.Raise(event);
        _clickCancelled = true;
    }
}

void ButtonElement::OnPointerEnter(const engine::PointerEvent& event) {
    if (TakesPointer()) {
        _enter.Raise(event);
        _clickCancelled = false;
    }
}

void ButtonElement::OnPointerUp(const engine::PointerEvent& event) {
    if (!std::exchange(_pointerDown, false)) {
        return;
    }
    _up.Raise(event);
    if (!_clickCancelled) {
        _clicked.Raise();
        _customAction.Raise();
    }
}

engine::Event<>* FindClickAction(const engine::Object& object) {
    if (auto* element = object.GetComponent<ButtonElement>()) {
        return &element->CustomAction();
    }
    auto* button = object.GetComponent<engine::Button>();
    return button != nullptr ? &button->Clicked() : nullptr;
}

} // namespace quendrix::navigation
