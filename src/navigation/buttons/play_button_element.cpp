/*
 * Stops the wave animation while the button is pressed and restarts it on release or enabling.
 */
#include "navigation/buttons/play_button_element.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace quendrix::navigation {

void PlayButtonElement::Describe(engine::Fields& fields) {
    // The base class reads its own fields here; without this call they would stay unset.
    ButtonElement::Describe(fields);
    fields.Required("animator", _animator);
    fields.Required("waves", _waves);
}

void PlayButtonElement::OnPointerDown(const engine::PointerEvent& event) {
    ButtonElement::OnPointerDown(event);
    // The animator goes off before the waves are cleared, so that it cannot overwrite their zero
    // alpha.
    _animator->SetEnabled(false);
    for (const auto& wave : _waves) {
        wave->SetAlpha(0);
    }
}

void PlayButtonElement::OnPointerUp(const engine::PointerEvent& event) {
    ButtonElement::OnPointerUp(event);
    StartWaves();
}

void PlayButtonElement::StartWaves() const {
    _animator->SetEnabled(true);
    _animator->Play("Normal");
}

} // namespace quendrix::navigation
