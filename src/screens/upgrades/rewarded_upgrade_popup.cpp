/*
 * Gives an upgrade in return for a watched video. `_waiting` owns the subscription of the current
 * stage, first the video's result and then the progress animation; a short pause after the
 * animation, the popup closes itself.
 */
#include "screens/upgrades/rewarded_upgrade_popup.h"

#include "ads/buttons/rewarded_button_elements.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "progression/upgrades/elements/upgrade_progress_elements.h"

namespace quendrix::screens {

RewardedUpgradePopupParams::RewardedUpgradePopupParams(progression::UpgradeData upgradeData)
    : PopupParams(navigation::ContentTypes::RewardedUpgradePopup), UpgradeData(std::move(upgradeData)) {}

void RewardedUpgradePopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("rewardedButton", _rewardedButton);
    fields.Required("upgradeElement", _upgradeElement);
}

void RewardedUpgradePopup::Open(const navigation::PopupParamsPtr& params) {
    PopupView::Open(params);
    _rewardedButton->VideoFinished().Subscribe(&_waiting.emplace(), [this](ads::RewardedVideoResult result) {
        if (result == ads::RewardedVideoResult::Watched) {
            OnVideoWatched();
        }
    });
    // A reference cast throws `std::bad_cast` if the params are of another type.
    _upgradeElement->SetData(dynamic_cast<const RewardedUpgradePopupParams&>(*params).UpgradeData);
    _rewardedButton->ButtonElement().SetActive(true);
}

void RewardedUpgradePopup::OnVideoWatched() {
    // Replacing `_waiting` ends the wait for the video. Subscribing before `OnUpgradeConfirmed`
    // means that a completion raised during that call is not missed.
    _upgradeElement->ProgressAnimationCompleted().Subscribe(&_waiting.emplace(), [this] {
        // The delayed close is bound to `_waiting`, which `Close` resets if the popup is closed
        // sooner.
        foundation::CoroutineController::DoAfterGivenTime(
            0.3F, engine::Bind(&*_waiting, [] { navigation::Nav::Popup()->Close(); }));
    });
    _rewardedButton->ButtonElement().SetActive(false);
    _upgradeElement->OnUpgradeConfirmed();
}

void RewardedUpgradePopup::Close() {
    if (IsClosing()) {
        return;
    }
    PopupView::Close();
    _waiting.reset();
    OnClosed();
}

} // namespace quendrix::screens
