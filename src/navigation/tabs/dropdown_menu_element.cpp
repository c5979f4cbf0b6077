/*
 * Moves a container of buttons between two fixed positions with a tween. A click toggles it, while
 * a choice or a popup's opening closes it. Starting a slide makes the listed buttons
 * uninteractable, and FinishSlide undoes this at the end, so a path that kills a slide must either
 * start another or call FinishSlide itself.
 */
#include "navigation/tabs/dropdown_menu_element.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"

namespace quendrix::navigation {

void DropdownMenuElement::Describe(engine::Fields& fields) {
    fields.Required("dropdownButton", _dropdownButton);
    fields.Required("buttonsContainer", _buttonsContainer);
    fields.Required("buttons", _buttons);
    fields.Required("changeAmount", _changeAmount);
    fields.Optional("openDuration", _openDuration);
    fields.Optional("openEase", _openEase);
    fields.Optional("closeDuration", _closeDuration);
    fields.Optional("closeEase", _closeEase);
}

void DropdownMenuElement::OnCreate() {
    Nav::Popup()->Opened().Subscribe(this, &DropdownMenuElement::OnPopupOpen);
    // The authored position is the closed one, and both ends of the slide are computed from it.
    _initialPosition = _buttonsContainer->AnchoredPosition();
    _dropdownButton->CustomAction().Subscribe(this, &DropdownMenuElement::OnClick);
    for (const auto& button : _buttons) {
        button->Clicked().Subscribe(this, [this] { AnimateSettings(false); });
    }
}

void DropdownMenuElement::OnEnable() {
    if (Animating()) {
        // The killed slide will not reach its end, so the buttons it had turned off are turned
        // back on by hand.
        _slide.Kill();
        FinishSlide();
    }
    _dropdownOpened = false;
    _buttonsContainer->SetAnchoredPosition(_initialPosition);
}

void DropdownMenuElement::OnClick() {
    if (!Animating()) {
        // FinishSlide enables it again.
        _dropdownButton->SetEnabled(false);
        AnimateSettings(!_dropdownOpened);
    }
}

void DropdownMenuElement::OnPopupOpen() {
    if (_dropdownOpened) {
        AnimateSettings(false);
    }
}

void DropdownMenuElement::AnimateSettings(bool open) {
    ActivateButtons(false);
    _dropdownOpened = open;
    // The ends are fixed places, so a slide that a popup cuts short cannot leave the menu adrift.
    const engine::Vec2 to = open ? _initialPosition + _changeAmount : _initialPosition;
    // A popup may close the menu while it is still opening; without this, two tweens would move
    // the container at once.
    _slide.Kill();
    _slide = engine::TweenAnchoredPosition(*_buttonsContainer, to, open ? _openDuration : _closeDuration)
                 .SetEase(open ? _openEase : _closeEase)
                 .OnComplete(this, &DropdownMenuElement::FinishSlide);
}

void DropdownMenuElement::FinishSlide() const {
    _dropdownButton->SetEnabled(true);
    ActivateButtons(true);
}

void DropdownMenuElement::ActivateButtons(bool value) const {
    for (const auto& button : _buttons) {
        button->SetInteractable(value);
    }
}

} // namespace quendrix::navigation
