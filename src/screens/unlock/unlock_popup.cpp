/*
 * Shows the reward of a completed level, either an item or coins, depending on whether the params
 * carry an item. Opening notes the coin reward in the player's record, fills the view and, for
 * coins, pays them at once and takes them off the record again. The buttons then only close the
 * popup or also report the player's choice through shared events. Each handler ignores taps once
 * closing has begun.
 */
#include "screens/unlock/unlock_popup.h"

#include "engine/core/enum_names.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_item_data.h"

namespace quendrix::screens {
namespace {

using engine::Localization;
using player::PlayerData;

constexpr float kOpenScale = 0.95F;

struct UnlockPopupEvents {
    engine::Event<const progression::CustomizationItemData*> useClicked;
    engine::Event<player::CustomizationTypes> shopClicked;
};

} // namespace

engine::Event<const progression::CustomizationItemData*>& UnlockPopup::UseClicked() {
    return engine::State<UnlockPopupEvents>().useClicked;
}

engine::Event<player::CustomizationTypes>& UnlockPopup::ShopClicked() {
    return engine::State<UnlockPopupEvents>().shopClicked;
}

void UnlockPopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("rewardImage", _rewardImage);
    fields.Required("coinSprite", _coinSprite);
    fields.Required("rewardInfoText", _rewardInfoText);
    fields.Required("titleText", _titleText);
    fields.Required("useButtonText", _useButtonText);
    fields.Required("claimButtonText", _claimButtonText);
    fields.Required("useButton", _useButton);
    fields.Required("claimButton", _claimButton);
    fields.Required("shopButton", _shopButton);
    fields.Required("longBackground", _longBackground);
    fields.Required("shortBackground", _shortBackground);
}

void UnlockPopup::OnLoaded() {
    PopupView::OnLoaded();
    _useButton->Clicked().Subscribe(this, &UnlockPopup::OnUseClicked);
    _claimButton->Clicked().Subscribe(this, &UnlockPopup::OnClaimClicked);
    _shopButton->Clicked().Subscribe(this, &UnlockPopup::OnShopClicked);
}

// Stops any animation still running before the content is replaced, then starts the opening one on
// the filled view.
bool UnlockPopup::OpenPopup(const navigation::PopupParamsPtr& params) {
    StopAnimation();
    Open(params);
    SetCloseButtonVisibility(false);
    AnimateOpening(kOpenScale);
    return true;
}

void UnlockPopup::Open(const navigation::PopupParamsPtr& params) {
    PopupView::Open(params);
    _unlockPopupParams = std::dynamic_pointer_cast<UnlockPopupParams>(params);
    _unlockItemData = _unlockPopupParams->CustomizationItemData;
    // This choice decides which of the use and claim buttons appears and whether coins are paid on
    // opening.
    _rewardType = _unlockItemData != nullptr ? RewardType::CustomizationItem : RewardType::Coin;
    // Paid at the next start, should the game end before the claim.
    PlayerData::Instance().SetCoinReward(_unlockPopupParams->CoinReward);
    // Must come before `ClaimCoins`: the coin text reads the reward from the record, which the
    // claim reduces. With a reward of 50 the text says 50, and the record holds 0 afterwards.
    FillView();
    _shopButton->SetInteractable(true);
    // Cleared before the claim below, which would return without paying if the flag were still set
    // from an earlier opening.
    _rewardClaimed = false;
    SetIsSuccess(false);
    if (_rewardType == RewardType::Coin) {
        ClaimCoins();
    }
    const bool shop = player::GameConfig::Instance().UnlockPopupShopEnabled;
    _shopButton->GetObject().SetActive(shop);
    _longBackground->SetActive(shop);
    _shortBackground->SetActive(!shop);
}

void UnlockPopup::FillView() {
    PlayerData& record = PlayerData::Instance();
    // The shared parameter is set before the title is translated, so that the translation can use
    // the current level.
    engine::Localization::SetSharedParameter("Level", std::to_string(_unlockPopupParams->CompletedLevel));
    _titleText->SetText(Localization::TranslateUpper("InGameTextsFetch/NewLeagueCompletedText"));
    _useButtonText->SetTerm("InGameTextsFetch/UseRewardText");
    _claimButtonText->SetTerm("InGameTextsFetch/ClaimRewardText");
    if (_unlockItemData != nullptr) {
        _rewardImage->SetSprite(_unlockItemData->Icon.Get());
        // The term is built from the type's name: `Hat` gives "InGameTextsFetch/NewHatRewardText".
        // A new item type therefore needs a term of that form.
        _rewardInfoText->SetTerm("InGameTextsFetch/New" + std::string(engine::EnumName(_unlockItemData->ItemType)) +
                                 "RewardText");
    } else {
        _rewardImage->SetSprite(_coinSprite.Get());
        engine::Localization::SetSharedParameter("REWARD",
                                                 engine::FormatN0(record.CoinReward(), Localization::CurrentCulture()));
        _rewardInfoText->SetText(Localization::TranslateUpper("InGameTextsFetch/CoinsRewardText"));
    }
    _useButton->GetObject().SetActive(_rewardType == RewardType::CustomizationItem);
    _claimButton->GetObject().SetActive(_rewardType == RewardType::Coin);
}

void UnlockPopup::ClaimCoins() {
    if (_rewardClaimed) {
        return;
    }
    PlayerData& record = PlayerData::Instance();
    match::GameController::Instance()->AddCoin(_unlockPopupParams->CoinReward);
    _rewardClaimed = true;
    // Takes off only what was just paid, and stops at zero if the record holds less than that.
    record.SetCoinReward(std::max(0.0F, record.CoinReward() - _unlockPopupParams->CoinReward));
}

// A second tap of any button would reach the popup that waits behind this one.

void UnlockPopup::OnUseClicked() {
    if (!IsClosing()) {
        // Raised with the item while the popup is still open. The button shows only for an item,
        // so the pointer is not null here.
        UseClicked().Raise(_unlockItemData);
        Close();
    }
}

// Has nothing to pay, because `Open` has already claimed the coins.
void UnlockPopup::OnClaimClicked() {
    if (!IsClosing()) {
        Close();
    }
}

void UnlockPopup::OnShopClicked() {
    if (IsClosing()) {
        return;
    }
    Close();
    // Coins have no item type, so the shop is then asked for with `Hat`. Listeners run after
    // `Close` has been called.
    ShopClicked().Raise(_unlockItemData != nullptr ? _unlockItemData->ItemType : player::CustomizationTypes::Hat);
    // Stays disabled until the next `Open` enables it again.
    _shopButton->SetInteractable(false);
}

} // namespace quendrix::screens
