/*
 * Runs the panel that lists upgrades for sale. Opening it hides the banner, hands the upgrades to
 * the list element and then opens the base panel; closing undoes the subscription and disposes the
 * list. The home button and the back key share one way out, to the main menu.
 */
#include "screens/upgrades/upgrade_panel.h"

#include "ads/zan_ad_controller.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "progression/upgrades/elements/upgrade_item_element.h"

namespace quendrix::screens {
namespace {

using navigation::Nav;

// A plain function rather than a lambda, so that Close can name the same address to unsubscribe
// it.
void HideBanner() {
    ads::ZanAdController::Instance()->ToggleBannerVisibility(false);
}

void GoHome() {
    Nav::Panel()->ChangePanel(match::GameController::GetMainMenuPanelParams());
}

} // namespace

UpgradePanelParams::UpgradePanelParams(std::vector<progression::UpgradeData> upgradeData)
    : PanelParamsOf(navigation::ContentTypes::UpgradePanel), UpgradeData(std::move(upgradeData)) {}

void UpgradePanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("upgradeItemListElement", _upgradeItemListElement);
    fields.Required("homeButton", _homeButton);
}

void UpgradePanel::OnLoaded() {
    _homeButton->Clicked().Subscribe(this, [] { GoHome(); });
}

void UpgradePanel::OnBackKey() {
    // The key works only while the button could be pressed itself.
    if (_homeButton->IsInteractable() && _homeButton->GetObject().IsActiveInHierarchy()) {
        GoHome();
    }
}

void UpgradePanel::Open(const navigation::PanelParamsPtr& params) {
    HideBanner();
    Nav::Popup()->AllPopupsClosed().Subscribe(&HideBanner);
    // The cast gives null for other parameters; the list is then left as it was, and the panel
    // still opens.
    if (const auto* request = dynamic_cast<const UpgradePanelParams*>(params.get())) {
        _upgradeItemListElement->Initialize(request->UpgradeData);
    }
    PanelView::Open(params);
}

void UpgradePanel::Close() {
    Nav::Popup()->AllPopupsClosed().Unsubscribe(&HideBanner);
    PanelView::Close();
    OnClosed();
}

void UpgradePanel::OnClosed() {
    PanelView::OnClosed();
    _upgradeItemListElement->Dispose();
}

} // namespace quendrix::screens
