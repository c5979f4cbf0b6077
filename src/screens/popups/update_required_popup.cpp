/*
 * Sends the player to the store page from its one button, after a short delay.
 */
#include "screens/popups/update_required_popup.h"

#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/zan_gm.h"
#include "navigation/elements/button_element.h"

namespace quendrix::screens {

void UpdateRequiredPopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("okButton", _okButton);
}

void UpdateRequiredPopup::OnCreate() {
    // The handler captures nothing, so the delayed call does not need the popup to exist still.
    _okButton->Clicked().Subscribe(
        this, [] { foundation::CoroutineController::DoAfterGivenTime(0.5F, &gm_client::ZanGm::OpenStorePage); });
}

} // namespace quendrix::screens
