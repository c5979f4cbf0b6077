/*
 * Switches the result panel's buttons in groups, so that the panel can change its choices in one
 * call. The two rewarded offers are wrapped in another element, and their inner ButtonElement is
 * used to treat them like the plain buttons. No method checks a reference, so the fields must be
 * bound first.
 */
#include "screens/result/result_buttons.h"

#include "ads/buttons/rewarded_button_elements.h"
#include "navigation/elements/button_element.h"

namespace quendrix::screens {

using navigation::ButtonElement;

void ResultButtons::Describe(engine::Fields& fields) {
    fields.Required("home", homeButton);
    fields.Required("continue", continueButton);
    fields.Required("nextMatch", nextMatchButton);
    fields.Required("homeAfterLevelUp", homeButtonAfterLevelUp);
    fields.Required("coinRush", coinRushButton);
    fields.Required("rematch", rematchButton);
    fields.Required("multiply", multiplyCoinButton);
}

ButtonElement& ResultButtons::RematchButtonElement() const {
    return rematchButton->ButtonElement();
}

ButtonElement& ResultButtons::MultiplyButtonElement() const {
    return multiplyCoinButton->ButtonElement();
}

void ResultButtons::HideAll(bool animate) const {
    for (ButtonElement* button :
         {homeButton.Get(), continueButton.Get(), nextMatchButton.Get(), &RematchButtonElement(),
          &MultiplyButtonElement(), homeButtonAfterLevelUp.Get(), coinRushButton.Get()}) {
        button->SetActive(false, {}, animate);
    }
}

// The exits keep the state they had, which lets offers lapse without taking away the way on.
void ResultButtons::HideOffers(bool animate) const {
    for (ButtonElement* button : {&RematchButtonElement(), &MultiplyButtonElement(), coinRushButton.Get()}) {
        button->SetActive(false, {}, animate);
    }
}

void ResultButtons::SetExitsInteractable(bool interactable) const {
    // homeButtonAfterLevelUp is not in this list, so it stays as it was.
    for (const auto& button : {homeButton, continueButton, nextMatchButton}) {
        button->SetInteractable(interactable);
    }
}

} // namespace quendrix::screens
