/*
 * Turns a toggle's change of value into a switched background and one event shared by all these
 * tabs, which carries the tab that was pressed.
 */
#include "progression/upgrades/elements/upgrade_toggle_element.h"

#include "engine/core/state.h"
#include "engine/ui/controls/toggle.h"

namespace quendrix::progression {
namespace {

struct ToggleEvents {
    engine::Event<UpgradeToggleElement&> clicked;
};

} // namespace

engine::Event<UpgradeToggleElement&>& UpgradeToggleElement::Clicked() {
    return engine::State<ToggleEvents>().clicked;
}

void UpgradeToggleElement::Describe(engine::Fields& fields) {
    fields.Required("type", Type);
    fields.Required("activeBackGround", _activeBackGround);
}

void UpgradeToggleElement::OnLoaded() {
    // Without a Toggle on the same object nothing is subscribed, and ToggleClicked runs only if
    // called from outside.
    if (auto* toggle = GetComponent<engine::Toggle>()) {
        toggle->ValueChanged().Subscribe(this, &UpgradeToggleElement::ToggleClicked);
    }
}

void UpgradeToggleElement::ToggleClicked(bool isPressed) {
    // Switched before the event, so listeners find the tab already in its new state.
    _activeBackGround->SetActive(isPressed);
    Clicked().Raise(*this);
}

} // namespace quendrix::progression
