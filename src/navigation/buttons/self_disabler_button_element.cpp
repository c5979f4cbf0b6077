/*
 * Makes a button uninteractable for 0.3 seconds after each click, then interactable again.
 */
#include "navigation/buttons/self_disabler_button_element.h"

#include "engine/ui/controls/button.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::navigation {

void SelfDisablerButtonElement::Describe(engine::Fields& fields) {
    fields.Optional("button", _button);
}

void SelfDisablerButtonElement::OnLoaded() {
    // Settled before the subscription below, which needs a button: if none was named, this object
    // must have one.
    if (!_button) {
        _button = GetComponent<engine::Button>();
    }
    _button->Clicked().Subscribe(this, &SelfDisablerButtonElement::OnClick);
}

void SelfDisablerButtonElement::OnClick() {
    constexpr float kRestSeconds = 0.3F;
    _button->SetInteractable(false);
    // The delayed call is bound to this component, whose `_button` it uses later.
    foundation::CoroutineController::DoAfterGivenTime(kRestSeconds,
                                                      engine::Bind(this, [this] { _button->SetInteractable(true); }));
}

} // namespace quendrix::navigation
