#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/fields.h"
#include "progression/lootboxes/lootable.h"

namespace quendrix::progression {

class CustomizationItemCollection;

using LootablePtr = std::shared_ptr<const Lootable>;
using LootableList = std::vector<LootablePtr>;

/// A cumulative threshold: a draw below it, and above the ones before, gives the tier.
struct TierEntry {
    void Describe(engine::Fields& fields);

    float Probablity = 0;
    int Tier = 0;
};

/// The tier table of the levels from `Start` to `End`, both included.
struct LevelRangeTiers {
    void Describe(engine::Fields& fields);

    int Start = 0;
    int End = 0;
    std::vector<TierEntry> Tiers;
};

struct LootTierEntry {
    LootableList Lootables;
};

/// The loot tables (see docs/items.md): what each tier holds, and which tiers the boxes of a level come from. The
/// items are those of the catalogue's tables, under their own tiers, without the premium and the team items.
class LootData {
public:
    void Describe(engine::Fields& fields);

    /// Sorted by threshold; empty when no range holds the level.
    std::vector<TierEntry> GetTiers(int level) const;
    /// Of that tier, or else of the next tier down that has any, going round from the top below tier 0.
    LootableList GetViableLootableFromTier(int tier) const;
    int GetLootableCount(int tier) const;
    /// The item's lootable, or null.
    LootablePtr GetLoot(player::CustomizationTypes type, int id) const;

    /// The items of the remote unlock lists, in their order; the first leaves out those whose progress is complete.
    LootableList CreateItemProgressList() const;
    LootableList CreateItemPricedList() const;
    LootableList CreateItemRewardedList() const;
    /// The items whose progress is complete but that the player has not been given.
    LootableList GetUnclaimedProgressRewards() const;

    const std::map<int, LootTierEntry>& Lootables() const { return _lootablesDictionary; }

private:
    /// The first lootable of the key's tier whose item is the one the key names; null when there is none.
    LootablePtr FindByKey(const player::ItemData& key) const;
    LootableList FromList(const std::string& json, bool skipCompleted) const;

    std::map<int, LootTierEntry> _lootablesDictionary;
    std::vector<LevelRangeTiers> _levelRangeTiers;
};

} // namespace quendrix::progression
