/*
 * Makes the shared popups and overlays available to navigation. Describe binds the views and the
 * variation to named fields, and OnCreate adds each view that is set to the popup or overlay
 * manager under its content type. A new shared view therefore needs an entry in both methods.
 */
#include "match/game_base_ui_controller.h"

#include "navigation/nav.h"

namespace quendrix::match {

void GameBaseUiController::Describe(engine::Fields& fields) {
    fields.Optional("variation", _variation);
    fields.Optional("generalInformationPopup", _generalInformationPopup);
    fields.Optional("updateRequiredPopup", _updateRequiredPopup);
    fields.Optional("loadingOverlay", _loadingOverlay);
    fields.Optional("noInternetOverlay", _noInternetOverlay);
    fields.Optional("purchaseFailedOverlay", _purchaseFailedOverlay);
    fields.Optional("purchaseSuccessOverlay", _purchaseSuccessOverlay);
}

void GameBaseUiController::OnCreate() {
    using Types = navigation::InGameContentTypes;
    // An unset view is skipped, which is why its field can be optional; no definition is then
    // added here for that content type. The same variation goes with each definition.
    const auto add = [this](navigation::ContentManagerBase& manager, const char* contentType, const View& view) {
        if (view) {
            manager.AddDefinition(contentType, view, _variation);
        }
    };
    auto& popups = *navigation::Nav::Popup();
    add(popups, Types::GeneralInfoPopup, _generalInformationPopup);
    add(popups, Types::UpdateRequiredPopup, _updateRequiredPopup);
    auto& overlays = *navigation::Nav::Overlay();
    add(overlays, Types::LoadingOverlay, _loadingOverlay);
    add(overlays, Types::NoInternetOverlay, _noInternetOverlay);
    add(overlays, Types::PurchaseSuccessOverlay, _purchaseSuccessOverlay);
    add(overlays, Types::PurchaseFailedOverlay, _purchaseFailedOverlay);
}

} // namespace quendrix::match
