/*
 * Turns the described asset into a map from tier to lootables and a table of level ranges, then
 * answers queries on both. Describing fills the map first from the catalogues and then with the
 * coins; the queries leave it unchanged. A box draw asks for the tiers of a level and then for the
 * viable lootables of the drawn tier, with viability judged at the time of the query. The remote
 * unlock lists take another path: their JSON becomes keys, and each key is looked up in the map
 * under its own tier.
 */
#include "progression/lootboxes/loot_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "foundation/json/json_helper.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_item_collection.h"

namespace quendrix::progression {
namespace {

using foundation::JsonHelper;
using player::PlayerData;

// Tier 2 is still common, 3 and 4 are rare, and 5 and above are super rare.
LootGrade GradeOf(int tier) {
    if (tier >= 5) {
        return LootGrade::SuperRare;
    }
    return tier >= 3 ? LootGrade::Rare : LootGrade::Common;
}

/// Team jerseys are lent by the tournaments, and premium items come in packs.
bool IsLootable(const CustomizationItemData& item) {
    return !item.IsPremiumItem && dynamic_cast<const TournamentTeamUniformData*>(&item) == nullptr;
}

} // namespace

void TierEntry::Describe(engine::Fields& fields) {
    fields.Required("probability", Probablity);
    fields.Required("tier", Tier);
}

void LevelRangeTiers::Describe(engine::Fields& fields) {
    fields.Required("start", Start);
    fields.Required("end", End);
    fields.Required("tiers", Tiers);
    // An empty table would give no tier for a level that the range does hold, which callers could
    // not tell from a level outside all ranges.
    if (Tiers.empty()) {
        fields.Fail("a level range needs at least one tier");
    }
}

void LootData::Describe(engine::Fields& fields) {
    std::vector<std::shared_ptr<const CustomizationItemCollection>> catalogues;
    fields.Required("items", catalogues);
    for (const auto& catalogue : catalogues) {
        for (const CustomizationItemData* item : catalogue->Items()) {
            if (IsLootable(*item)) {
                const int tier = static_cast<int>(item->Tier);
                // The entry of a tier comes into being with its first lootable, so a tier without
                // any has no key in the map.
                _lootablesDictionary[tier].Lootables.push_back(Lootable::Create(*item, GradeOf(tier)));
            }
        }
    }
    std::map<int, engine::Deferred<engine::SpritePtr>> coins;
    fields.Required("coins", coins);
    for (const auto& [tier, sprite] : coins) {
        // Coins are viable at any time, so a search that reaches a tier with coins stops there at
        // the latest.
        _lootablesDictionary[tier].Lootables.push_back(std::make_shared<LootableCoin>(sprite, tier));
    }
    fields.Required("levelRangeTiers", _levelRangeTiers);
}

std::vector<TierEntry> LootData::GetTiers(int level) const {
    // The first match in the asset's order wins: with ranges 1 to 5 and 5 to 9, level 5 uses the
    // first.
    const auto range = std::ranges::find_if(
        _levelRangeTiers, [level](const LevelRangeTiers& each) { return each.Start <= level && level <= each.End; });
    if (range == _levelRangeTiers.end()) {
        return {};
    }
    std::vector<TierEntry> tiers = range->Tiers;
    // The draw takes the first threshold above it, which works only in rising order. The sort is
    // done on a copy, and equal thresholds keep the asset's order.
    std::ranges::stable_sort(tiers, {}, &TierEntry::Probablity);
    return tiers;
}

LootableList LootData::GetViableLootableFromTier(int tier) const {
    const auto viable = [this](int each) {
        LootableList found;
        if (const auto entry = _lootablesDictionary.find(each); entry != _lootablesDictionary.end()) {
            std::ranges::copy_if(entry->second.Lootables, std::back_inserter(found),
                                 [](const LootablePtr& lootable) { return lootable->IsViable(); });
        }
        return found;
    };
    // Down from the tier, then round from the top down to just above it: each tier once.
    for (int each = tier; each >= 0; --each) {
        if (LootableList found = viable(each); !found.empty()) {
            return found;
        }
    }
    // From tier 3 with a top tier of 5 the search goes 3, 2, 1, 0, 5, 4. A negative tier skips the
    // first loop and gets the whole map from the top; a tier at or above the top has nothing left
    // to try here.
    const int top = _lootablesDictionary.empty() ? 0 : _lootablesDictionary.rbegin()->first;
    for (int each = top; each > tier && each >= 0; --each) {
        if (LootableList found = viable(each); !found.empty()) {
            return found;
        }
    }
    return {};
}

int LootData::GetLootableCount(int tier) const {
    const auto entry = _lootablesDictionary.find(tier);
    return entry != _lootablesDictionary.end() ? static_cast<int>(entry->second.Lootables.size()) : 0;
}

LootablePtr LootData::GetLoot(player::CustomizationTypes type, int id) const {
    for (const auto& [tier, entry] : _lootablesDictionary) {
        for (const LootablePtr& lootable : entry.Lootables) {
            // Coins have no item and are passed over. Type and id do not tell the tier, so the
            // search runs through the tiers in rising order.
            const CustomizationItemData* item = lootable->CustomizationItem();
            if (item != nullptr && item->ItemType == type && item->Id == id) {
                return lootable;
            }
        }
    }
    return nullptr;
}

LootablePtr LootData::FindByKey(const player::ItemData& key) const {
    // Only the key's own tier is searched, so a key that carries a different tier from the
    // catalogue's finds nothing.
    const auto entry = _lootablesDictionary.find(key.Tier);
    if (entry == _lootablesDictionary.end()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(entry->second.Lootables, [&](const LootablePtr& lootable) {
        const CustomizationItemData* item = lootable->CustomizationItem();
        return item != nullptr && key == player::ItemData(*item);
    });
    return found != entry->second.Lootables.end() ? *found : nullptr;
}

LootableList LootData::FromList(const std::string& json, bool skipCompleted) const {
    LootableList lootables;
    std::vector<player::ItemData> keys;
    try {
        keys = JsonHelper::FromJson<player::ItemData>(JsonHelper::FixJson(json));
    } catch (const engine::JsonError& error) {
        // The keys stay empty after a parse error, so the caller gets an empty list rather than an
        // exception.
        engine::Log::Warning(std::string("An unlock list is ignored: ") + error.what());
    }
    const auto& completed = PlayerData::Instance().ProgressCompletedItems();
    for (const player::ItemData& key : keys) {
        if (skipCompleted && completed.Contains(key)) {
            continue;
        }
        // A key without a lootable, such as one for a premium item, is dropped silently, so the
        // result can be shorter than the list.
        if (LootablePtr lootable = FindByKey(key)) {
            lootables.push_back(std::move(lootable));
        }
    }
    return lootables;
}

LootableList LootData::CreateItemProgressList() const {
    return FromList(player::GameConfig::Instance().ItemUnlockProgressList.Value(), /*skipCompleted=*/true);
}

LootableList LootData::CreateItemPricedList() const {
    return FromList(player::GameConfig::Instance().ItemUnlockPricedList.Value(), /*skipCompleted=*/false);
}

LootableList LootData::CreateItemRewardedList() const {
    return FromList(player::GameConfig::Instance().ItemUnlockRewardedList.Value(), /*skipCompleted=*/false);
}

LootableList LootData::GetUnclaimedProgressRewards() const {
    LootableList lootables;
    // These are the keys that the progress list leaves out: an item moves from that list to this
    // one when its progress is complete.
    for (const player::ItemData& key : PlayerData::Instance().ProgressCompletedItems()) {
        if (LootablePtr lootable = FindByKey(key)) {
            lootables.push_back(std::move(lootable));
        }
    }
    return lootables;
}

} // namespace quendrix::progression
