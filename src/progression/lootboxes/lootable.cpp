/*
 * Picks the lootable class for an item and carries out what the classes do: show, check and hand
 * over the loot. Items become viable or not through the owned ids of their type, while coins are
 * worked out from the player's level.
 */
#include "progression/lootboxes/lootable.h"

#include "engine/values/number_text.h"
#include "match/game_controller.h"
#include "progression/customization/customization_item_data.h"
#include "progression/customization/unlocked_ids.h"

namespace quendrix::progression {

using player::CustomizationTypes;

std::shared_ptr<Lootable> Lootable::Create(const CustomizationItemData& item, LootGrade grade) {
    switch (item.ItemType) {
        case CustomizationTypes::Ball: return std::make_shared<LootableBall>(&item, grade);
        case CustomizationTypes::Hat: return std::make_shared<LootableHat>(&item, grade);
        case CustomizationTypes::Stadium: return std::make_shared<LootableField>(&item, grade);
        case CustomizationTypes::Jersey: return std::make_shared<LootableUniform>(&item, grade);
        // Other types get the base class, which is never viable and hands over nothing, so they
        // stay in the tables but are not drawn.
        default: return std::make_shared<Lootable>(&item, grade);
    }
}

engine::SpritePtr Lootable::LootSprite() const {
    return _customizationItem != nullptr ? _customizationItem->Icon.Get() : nullptr;
}

std::string Lootable::LootMessage() const {
    return _customizationItem != nullptr ? _customizationItem->Name : std::string();
}

int Lootable::Tier() const {
    return _customizationItem != nullptr ? static_cast<int>(_customizationItem->Tier) : 0;
}

bool LootableItem::IsViable() const {
    const auto* owned = UnlockedIds(CustomizationItem()->ItemType);
    // A type without a list of owned ids counts as not viable. Looting relies on this when it uses
    // the list without a null check.
    return owned != nullptr && !owned->Contains(CustomizationItem()->Id);
}

void LootableItem::Loot() const {
    // The box may have waited while the item was bought.
    if (IsViable()) {
        UnlockedIds(CustomizationItem()->ItemType)->Add(CustomizationItem()->Id);
    }
}

float LootableCoin::Amount() {
    // Read from the level at each call, so the message and the payment agree as long as the level
    // stays the same.
    return match::GameController::CalculateCoinRewardForLevelUp(player::PlayerData::Instance().Level());
}

std::string LootableCoin::LootMessage() const {
    return engine::FormatGeneral(Amount(), engine::Culture::Current());
}

void LootableCoin::Loot() const {
    match::GameController::Instance()->AddCoin(Amount());
}

} // namespace quendrix::progression
