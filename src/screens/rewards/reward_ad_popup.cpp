/*
 * Offers one lootable item in exchange for a rewarded video. Opening resets the buttons and
 * listens for the video's result; a watched video loots the item and swaps the video and lose
 * buttons for the confirm button. Confirming raises the item through a shared event and closes.
 * However the popup closes, the item is entered among the player's completed ones.
 */
#include "screens/rewards/reward_ad_popup.h"

#include "ads/buttons/rewarded_button_elements.h"
#include "engine/ui/image.h"
#include "navigation/elements/button_element.h"
#include "player/player_data.h"
#include "progression/customization/customization_item_data.h"

namespace quendrix::screens {
namespace {

struct RewardAdPopupEvents {
    engine::Event<const progression::CustomizationItemData*> useClicked;
};

} // namespace

RewardAdPopupParams::RewardAdPopupParams(progression::LootablePtr itemData, std::string contentType,
                                         navigation::NavigationType navigationType,
                                         navigation::OpeningAnimation customOpeningAnimation, bool forceShow,
                                         bool showBackgroundImage)
    : PopupParams(std::move(contentType), navigationType, std::move(customOpeningAnimation), forceShow,
                  showBackgroundImage),
      ItemData(std::move(itemData)) {}

engine::Event<const progression::CustomizationItemData*>& RewardAdPopup::UseClicked() {
    return engine::State<RewardAdPopupEvents>().useClicked;
}

void RewardAdPopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("itemImage", _itemImage);
    fields.Required("rewardedButton", _rewardedButton);
    fields.Required("confirmButton", _confirmButton);
    fields.Required("loseButton", _loseButton);
}

void RewardAdPopup::OnLoaded() {
    PopupView::OnLoaded();
    _confirmButton->Clicked().Subscribe(this, &RewardAdPopup::OnConfirmClicked);
    _loseButton->Clicked().Subscribe(this, [this] { Close(); });
}

void RewardAdPopup::Open(const navigation::PopupParamsPtr& params) {
    PopupView::Open(params);
    _rewardedButton->GetObject().SetActive(true);
    _loseButton->GetObject().SetActive(true);
    _confirmButton->GetObject().SetActive(false);
    // The cast gives null for params of another type and the next line dereferences it, so only
    // params that `Accepts` approves may come here.
    _params = std::dynamic_pointer_cast<RewardAdPopupParams>(params);
    _item = _params->ItemData;
    _itemClaimed = false;
    _itemImage->SetSprite(_item->LootSprite());
    // Drops the handler of an earlier opening, so that one video cannot run two of them.
    _rewardedButton->VideoFinished().Unsubscribe(_videoFinished);
    _videoFinished = _rewardedButton->VideoFinished().Subscribe(this, [this](ads::RewardedVideoResult result) {
        // Any other result changes nothing: the video and lose buttons stay up.
        if (result != ads::RewardedVideoResult::Watched || _itemClaimed) {
            return;
        }
        // Set before `Loot`, so that a result arriving while it runs cannot loot the item twice.
        _itemClaimed = true;
        _item->Loot();
        _rewardedButton->GetObject().SetActive(false);
        _loseButton->GetObject().SetActive(false);
        _confirmButton->GetObject().SetActive(true);
        _rewardedButton->VideoFinished().Unsubscribe(_videoFinished);
    });
}

void RewardAdPopup::OnConfirmClicked() {
    if (!IsClosing()) {
        UseClicked().Raise(_item->CustomizationItem());
        Close();
    }
}

void RewardAdPopup::Close() {
    if (IsClosing()) {
        return;
    }
    // Runs whether or not the item was looted. The `Contains` check keeps duplicates out, and
    // items without a customization item are not recorded.
    if (_item != nullptr && _item->CustomizationItem() != nullptr) {
        auto& completed = player::PlayerData::Instance().ProgressCompletedItems();
        if (const player::ItemData key = *_item->CustomizationItem(); !completed.Contains(key)) {
            completed.Add(key);
        }
    }
    _rewardedButton->VideoFinished().Unsubscribe(_videoFinished);
    PopupView::Close();
}

} // namespace quendrix::screens
