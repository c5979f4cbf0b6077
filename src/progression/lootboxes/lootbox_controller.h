#pragma once

#include <memory>

#include "foundation/singletons/singleton_behaviour.h"
#include "progression/lootboxes/loot_data.h"

namespace quendrix::progression {

/// Gives a lootbox at every level-up, while lootboxes are on. The box comes as a popup that the player opens.
class LootboxController final : public foundation::SingletonBehaviour<LootboxController> {
public:
    void Describe(engine::Fields& fields) override;

    /// From the start-up, only while lootboxes are on. Lootboxes switched off later end it.
    static void Initialize();
    static void Dispose();
    static const LootData& Data();

    static void OnLevelUp() { GiveRandomLoot(); }
    /// From the table of the level just completed; the first box is at least of tier 2.
    static void GiveRandomLoot();
    /// -1 when no range holds the level.
    static int GetRandomTier(int playerLevel);
    /// Nothing when no tier has anything that the player can use.
    static void GiveRandomLootForTier(int tier);
    static void GiveLootbox(int tier, const LootablePtr& lootable);

private:
    std::shared_ptr<const LootData> _lootData;
};

} // namespace quendrix::progression
