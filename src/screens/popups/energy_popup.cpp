/*
 * Runs the popup that offers energy for a rewarded video. Open fills the texts and subscribes to
 * the video button, and each update rewrites the countdown. A video result goes to
 * OnVideoFinished, which raises one event, remembers the result and calls Close, and Close raises
 * the other event with it.
 */
#include "screens/popups/energy_popup.h"

#include <fmt/format.h>

#include "ads/buttons/rewarded_video_button_behaviour.h"
#include "engine/ui/label.h"
#include "player/player_data.h"
#include "progression/energy/energy_controller.h"
#include "screens/clock_text.h"

namespace quendrix::screens {
namespace {

// Reached through the static accessors below, so a listener needs no popup instance.
struct EnergyPopupEvents {
    engine::Event<bool> rewardedAdWatched;
    engine::Event<bool> closed;
};

} // namespace

EnergyPopupParams::EnergyPopupParams(int currentEnergy, int maxEnergy, int rewardedEnergyAmount)
    : PopupParams(navigation::ContentTypes::EnergyPopup),
      CurrentEnergy(currentEnergy),
      MaxEnergy(maxEnergy),
      RewardedEnergyAmount(rewardedEnergyAmount) {}

engine::Event<bool>& EnergyPopup::RewardedAdWatchedForEnergy() {
    return engine::State<EnergyPopupEvents>().rewardedAdWatched;
}

engine::Event<bool>& EnergyPopup::EnergyPopupClosed() {
    return engine::State<EnergyPopupEvents>().closed;
}

void EnergyPopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("titleText", _titleText);
    fields.Required("remainingTimeText", _remainingTimeText);
    fields.Required("rewardedEnergyAmountText", _rewardedEnergyAmountText);
    fields.Required("rewardedButton", _rewardedButton);
}

void EnergyPopup::Open(const navigation::PopupParamsPtr& params) {
    PopupView::Open(params);
    const auto& request = dynamic_cast<const EnergyPopupParams&>(*params);
    // Goes by the stored energy and not by CurrentEnergy of the params: 0 picks the first term, 1
    // the second.
    _titleText->SetTerm(player::PlayerData::Instance().Energy() <= 0 ? "Popups/NeedEnergy"
                                                                     : "Popups/NeedEnergyQuestion");
    _rewardedEnergyAmountText->SetText(fmt::format("+{}", request.RewardedEnergyAmount));
    _videoFinished = _rewardedButton->VideoFinished().Subscribe(this, [this](ads::RewardedVideoResult result) {
        OnVideoFinished(result == ads::RewardedVideoResult::Watched);
    });
    SetIsSuccess(false);
    // Cleared on each opening. Otherwise a popup dismissed by hand would report the video of an
    // earlier opening.
    _rewardedWatched = false;
}

void EnergyPopup::Close() {
    // A second call during the closing would raise EnergyPopupClosed again.
    if (IsClosing()) {
        return;
    }
    PopupView::Close();
    EnergyPopupClosed().Raise(_rewardedWatched);
    _rewardedButton->VideoFinished().Unsubscribe(_videoFinished);
}

void EnergyPopup::OnUpdate() {
    _remainingTimeText->SetText(ClockText(progression::EnergyController::Instance()->RegenTimer()));
}

void EnergyPopup::OnVideoFinished(bool watched) {
    RewardedAdWatchedForEnergy().Raise(watched);
    // Must be set before Close, which hands it to EnergyPopupClosed. A video that was not watched
    // to its end closes the popup too, with false.
    _rewardedWatched = watched;
    Close();
}

} // namespace quendrix::screens
