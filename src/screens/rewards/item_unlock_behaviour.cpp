/*
 * Fills a bar towards the next unlockable item and offers the item when the bar is full.
 * Initialize picks the item and the target percentage, OnUpdate moves the fill there frame by
 * frame, and Done writes the new percentage to the player's record. The record changes only at the
 * end of the filling, so a screen left earlier does not count its step. Two flags keep OnUpdate
 * idle before a valid start and after the end.
 */
#include "screens/rewards/item_unlock_behaviour.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_item_data.h"
#include "screens/rewards/reward_ad_popup.h"
#include "stats/player_stats.h"

namespace quendrix::screens {
namespace {

using player::PlayerData;

// An int, so a percentage must be cast before it is divided: 45 / 100 would give 0.
constexpr int kFull = 100;

} // namespace

void ItemUnlockBehaviour::Describe(engine::Fields& fields) {
    fields.Required("lootData", _lootData);
    fields.Required("unlockPercentageText", _unlockPercentageText);
    fields.Required("allUnlockedText", _allUnlockedText);
    fields.Required("unlockItemImage", _unlockItemImage);
    fields.Required("unlockItemBlackMask", _unlockItemBlackMask);
    fields.Optional("unlockItemVisualSpeed", _unlockItemVisualSpeed);
}

void ItemUnlockBehaviour::Initialize() {
    PlayerData& record = PlayerData::Instance();
    // Cleared first, so that the early returns below leave OnUpdate idle even if an earlier
    // opening had started it.
    _initialized = false;
    if (record.AllProgressItemsUnlocked()) {
        ShowAllUnlocked();
        return;
    }
    // A new item is picked at the very first opening and after a full bar; otherwise the stored
    // type and id bring back the item in progress. NextItem also sets the stored percentage to 0,
    // so this must come before the target is worked out.
    if (!record.GotFirstItemToUnlock()) {
        record.SetGotFirstItemToUnlock(true);
        _item = NextItem();
    } else if (record.CurrentUnlockPercentage() >= kFull) {
        _item = NextItem();
    } else {
        _item = _lootData->GetLoot(static_cast<player::CustomizationTypes>(record.CurrentItemType()),
                                   record.CurrentItemId());
    }
    // Steps are doubled until the first item is unlocked. With 20 per game and 70 stored, the
    // target is 110, cut to 100; after the first unlock it would be 90.
    const int step = player::GameConfig::Instance().ItemUnlockPercentagePerGame * (record.UnlockedFirstItem() ? 1 : 2);
    _nextPercentage = std::min(record.CurrentUnlockPercentage() + step, kFull);
    _allUnlockedText->SetActive(false);
    if (_item == nullptr) {
        ShowAllUnlocked();
        // Stored, so that later openings stop at the first check and do not search the list again.
        record.SetAllProgressItemsUnlocked(true);
        return;
    }
    _unlockPercentageText->GetObject().SetActive(true);
    ShowPercentage(record.CurrentUnlockPercentage());
    for (engine::Image* image : {_unlockItemImage.Get(), _unlockItemBlackMask.Get()}) {
        image->GetObject().SetActive(true);
        image->SetSprite(_item->LootSprite());
    }
    _unlockItemBlackMask->SetFillAmount(static_cast<float>(record.CurrentUnlockPercentage()) / kFull);
    _initialized = true;
    _fillingDone = false;
}

void ItemUnlockBehaviour::ShowAllUnlocked() const {
    _allUnlockedText->SetActive(true);
    _unlockPercentageText->GetObject().SetActive(false);
    _unlockItemImage->GetObject().SetActive(false);
    _unlockItemBlackMask->GetObject().SetActive(false);
}

// Also writes the choice to the record, which is how the next Initialize finds the same item. If
// nothing qualifies, the record is left alone and the result is null.
progression::LootablePtr ItemUnlockBehaviour::NextItem() const {
    PlayerData& record = PlayerData::Instance();
    for (const progression::LootablePtr& lootable : _lootData->CreateItemProgressList()) {
        const progression::CustomizationItemData& item = *lootable->CustomizationItem();
        if (lootable->IsViable() && !record.ProgressCompletedItems().Contains(item)) {
            record.SetCurrentItemId(item.Id);
            record.SetCurrentItemType(static_cast<int>(item.ItemType));
            record.SetCurrentUnlockPercentage(0);
            return lootable;
        }
    }
    return nullptr;
}

void ItemUnlockBehaviour::ShowPercentage(int percentage) const {
    _unlockPercentageText->SetText(std::to_string(std::clamp(percentage, 0, kFull)) + "%");
}

void ItemUnlockBehaviour::OnUpdate() {
    if (!_initialized || _fillingDone) {
        return;
    }
    // The pace follows the frame rate: at a speed of 1, going from 40 to 60 takes about 20 frames.
    _unlockItemBlackMask->SetFillAmount(_unlockItemBlackMask->FillAmount() + _unlockItemVisualSpeed / kFull);
    const int percentage = static_cast<int>(std::nearbyint(_unlockItemBlackMask->FillAmount() * kFull));
    ShowPercentage(percentage);
    if (percentage >= _nextPercentage) {
        // Rounding can end the run slightly early, at 59.6 for a target of 60, and a fast speed
        // can overshoot, so the fill is set to the exact target.
        _unlockItemBlackMask->SetFillAmount(static_cast<float>(_nextPercentage) / kFull);
        Done();
    }
}

void ItemUnlockBehaviour::Done() {
    _fillingDone = true;
    ShowPercentage(_nextPercentage);
    PlayerData& record = PlayerData::Instance();
    // A stored 100 is what makes the next Initialize move on to another item.
    record.SetCurrentUnlockPercentage(_nextPercentage);
    // The item's progress, as the bar has just shown it.
    stats::PlayerStats::RequestSave();
    if (_nextPercentage < kFull) {
        return;
    }
    _unlockPercentageText->GetObject().SetActive(false);
    if (!record.UnlockedFirstItem()) {
        // Set when the first bar fills, whatever becomes of the offer; from the next opening the
        // step is no longer doubled.
        record.SetUnlockedFirstItem(true);
    }
    navigation::Nav::Popup()->Register(
        std::make_shared<RewardAdPopupParams>(_item, navigation::ContentTypes::RewardAdPopup,
                                              navigation::NavigationType::Queue, navigation::OpeningAnimation{},
                                              /*forceShow=*/false, /*showBackgroundImage=*/true));
}

} // namespace quendrix::screens
