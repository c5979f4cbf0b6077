/*
 * Shows one upgrade track's offer on a button and takes the step when pressed. SetData is where an
 * offer arrives: it stores the offer through the base class, switches on the container for its way
 * of paying and sets the button's locks. A press goes straight to TryUpgrade or, for a rewarded
 * offer, through the video button, whose Watched result leads to the same TryUpgrade. While the
 * element is enabled, a change in coins may swap the offer through its request handler, and a
 * language change redraws the texts.
 */
#include "progression/upgrades/elements/new_upgrade_menu_item_element.h"

#include "ads/buttons/rewarded_video_button_behaviour.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "navigation/elements/button_element.h"
#include "navigation/elements/lock_types.h"
#include "player/player_data.h"

namespace quendrix::progression {

void NewUpgradeMenuItemElement::Describe(engine::Fields& fields) {
    UpgradeItemElement::Describe(fields);
    fields.Required("priceText", _priceText);
    fields.Required("containers", _containersWrapper);
    fields.Required("rewardedVideoButton", _rewardedVideoButton);
    fields.Required("buttonElement", _buttonElement);
}

void NewUpgradeMenuItemElement::OnLoaded() {
    _buttonElement->Clicked().Subscribe(this, &NewUpgradeMenuItemElement::OnButtonClicked);
    _rewardedVideoButton->StateChanged().Subscribe(this, &NewUpgradeMenuItemElement::FollowVideoState);
    _rewardedVideoButton->VideoFinished().Subscribe(this, [this](ads::RewardedVideoResult result) {
        // Another result, such as a video broken off, leaves the offer as it is.
        if (result == ads::RewardedVideoResult::Watched) {
            TryUpgrade();
        }
    });
}

void NewUpgradeMenuItemElement::OnEnable() {
    // OnDisable takes both of these back, so coins and language are followed only while the
    // element is enabled.
    player::StatKeys::CurrencyAmount.Changed().Subscribe(this, &NewUpgradeMenuItemElement::OnCoinsChanged);
    engine::Localization::Changed().Subscribe(this, &NewUpgradeMenuItemElement::ShowLevel);
}

void NewUpgradeMenuItemElement::OnDisable() {
    player::StatKeys::CurrencyAmount.Changed().Unsubscribe(this, &NewUpgradeMenuItemElement::OnCoinsChanged);
    engine::Localization::Changed().Unsubscribe(this, &NewUpgradeMenuItemElement::ShowLevel);
}

void NewUpgradeMenuItemElement::SetData(const UpgradeData& viewData) {
    // Worked on as a copy because the payment type may be overruled: at the maximum level the
    // offer counts as Maxed, whatever way of paying it came with.
    UpgradeData offer = viewData;
    if (offer.Level >= offer.MaxLevel) {
        offer.UpgradePaymentType = UpgradePaymentType::Maxed;
        _buttonElement->SetEnable(false, MaxedLock);
    }
    UpgradeItemElement::SetData(offer);
    _priceText->SetText(engine::FormatN0(offer.Price));
    for (const auto& [paymentType, container] : _containersWrapper) {
        container->SetActive(paymentType == offer.UpgradePaymentType);
    }
    // Must come after the base SetData, since it reads the payment type from the stored offer.
    FollowVideoState();
}

void NewUpgradeMenuItemElement::ShowLevel() {
    // Calls the base version on purpose: only title, icon and level text are redone, while price,
    // containers and locks stay. The copy keeps the stored offer from being assigned to itself.
    UpgradeItemElement::SetData(UpgradeData(Data()));
}

std::string NewUpgradeMenuItemElement::GetLevelString() const {
    // With a maximum of 10, level 3 gives 4, level 9 gives 10, and levels 10 and 12 also give 10.
    // The lower bound turns a negative level into 1.
    const int nextLevel = engine::Clamp(std::min(Data().Level, Data().MaxLevel - 1) + 1, 1, Data().MaxLevel);
    return engine::Localization::Translate("Upgrades/LevelText") + std::to_string(nextLevel);
}

void NewUpgradeMenuItemElement::FollowVideoState() const {
    const bool needsVideo = CurrentUpgradePaymentType() == UpgradePaymentType::Rewarded;
    // Offers that need no video pass this lock at once; a rewarded one passes only while its video
    // button can be clicked.
    _buttonElement->SetEnable(!needsVideo || _rewardedVideoButton->IsClickable(),
                              navigation::LockTypes::RewardedWatchableState);
}

void NewUpgradeMenuItemElement::OnCoinsChanged() {
    const UpgradeData offer = Data();
    // Without a handler there is no other offer to ask for, so the payment type stays whatever the
    // coins do.
    if (!offer.NewUpgradeRequestHandler) {
        return;
    }
    const float coins = player::PlayerData::Instance().CurrencyAmount();
    // For example, a priced offer of 100 is exchanged once the coins drop to 99. SetData then
    // stores the new offer, so the next change is judged by that one.
    if (offer.UpgradePaymentType != UpgradePaymentType::Rewarded && offer.Price > coins) {
        SetData(offer.NewUpgradeRequestHandler(true));
    } else if (offer.UpgradePaymentType != UpgradePaymentType::Priced && offer.Price < coins) {
        SetData(offer.NewUpgradeRequestHandler(false));
    }
}

void NewUpgradeMenuItemElement::OnButtonClicked() {
    CurrentUpgradePaymentType() == UpgradePaymentType::Rewarded ? TryUpgradeWithRewarded() : TryUpgrade();
}

void NewUpgradeMenuItemElement::TryUpgradeWithRewarded() {
    if (_rewardedVideoButton->IsClickable()) {
        _rewardedVideoButton->OnClicked();
    }
}

void NewUpgradeMenuItemElement::TryUpgrade() {
    if (Maxed()) {
        return;
    }
    // A copy: paying changes the coins, and with them the shown offer.
    const UpgradeData offer = Data();
    offer.UpgradeMethod(offer, [this](const UpgradeData& next, bool success) {
        // On failure the shown offer simply stays.
        if (success) {
            SetData(next);
        }
    });
}

void NewUpgradeMenuItemElement::MakeCurrentUpgradeFree() {
    if (Data().NewUpgradeRequestHandler) {
        // Asks with the same argument as when coins run short, then overrules the payment type, so
        // a press goes to TryUpgrade without a video.
        UpgradeData offer = Data().NewUpgradeRequestHandler(true);
        offer.UpgradePaymentType = UpgradePaymentType::Free;
        SetData(offer);
    }
}

} // namespace quendrix::progression
