/*
 * Shows one reward as a title, a message and a row for each amount that has one. Loading wires the
 * claim button but leaves it disabled, filling sets the texts and rows, and the button works from
 * the end of opening until closing begins. Closing claims a stored reward, while paying is left to
 * derived classes.
 */
#include "leaderboards/rewards/kiv_reward_popup.h"

#include "engine/ui/label.h"
#include "leaderboards/rewards/kiv_rewards_controller.h"
#include "navigation/elements/button_element.h"

namespace quendrix::leaderboards {

KivRewardPopupParams::KivRewardPopupParams(RewardData reward)
    : PopupParams(navigation::ContentTypes::KivRewardPopup), Reward(std::move(reward)) {}

void KivRewardElement::Describe(engine::Fields& fields) {
    fields.Required("amountText", _amountText);
}

void KivRewardElement::Initialize(std::string text) const {
    _amountText->SetText(std::move(text));
}

void KivRewardPopupBase::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("titleText", _titleText);
    fields.Required("messageText", _messageText);
    fields.Required("elements", _elements);
    fields.Required("claimButton", _claimButton);
}

void KivRewardPopupBase::OnLoaded() {
    _claimButton->Clicked().Subscribe(this, &KivRewardPopupBase::ConfirmAndClose);
    _claimButton->SetInteractable(false);
}

void KivRewardPopupBase::InitializePopup(const KivRewardPopupParams& params) {
    // Filling may be repeated, so rows from the previous pass are hidden first.
    DisposeRewardViews();
    // Picks up amounts merged in since queueing; once the reward is gone from the inbox, the
    // queued copy is shown.
    _reward = KivRewardsController::Current(params.Reward).value_or(params.Reward);
    _titleText->SetText(GetTitleText(params));
    _messageText->SetText(GetMessageText(params));
    for (const auto& [type, amount] : _reward->CustomReward->Enumerate()) {
        // An amount without a row of its name is not shown.
        if (const auto row = _elements.find(type); row != _elements.end()) {
            InitializeRewardView(amount, *row->second);
        }
    }
}

void KivRewardPopupBase::InitializeRewardView(int amount, KivRewardElement& row) const {
    row.Initialize(GetRewardFormatted(amount));
    row.GetObject().SetActive(true);
}

void KivRewardPopupBase::DisposeRewardViews() const {
    for (const auto& [type, row] : _elements) {
        row->GetObject().SetActive(false);
    }
}

void KivRewardPopupBase::OnOpened() {
    _claimButton->SetInteractable(true);
    PopupView::OnOpened();
}

void KivRewardPopupBase::Close() {
    PopupView::Close();
    _claimButton->SetInteractable(false);
    // Emptied before the claim, so a second close claims nothing.
    if (const auto reward = std::exchange(_reward, std::nullopt); reward && reward->IsInInbox) {
        KivRewardsController::ClaimReward(reward->GetId());
    }
}

void KivRewardPopupBase::OnClosed() {
    DisposeRewardViews();
    PopupView::OnClosed();
}

void KivRewardPopup::Open(const navigation::PopupParamsPtr& params) {
    KivRewardPopupBase::Open(params);
    // The cast throws for other parameters, which `Accepts` turns down.
    InitializePopup(dynamic_cast<const KivRewardPopupParams&>(*params));
}

} // namespace quendrix::leaderboards
