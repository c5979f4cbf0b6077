/*
 * Checks how a loot table sorts its tiers, falls back from empty ones and runs out of items, on a
 * small table that the fixture adds before the start.
 */
#include "engine/assets/assets.h"
#include "items_test.h"
#include "progression/lootboxes/loot_data.h"

namespace quendrix::progression {
namespace {

/// Coins only in tiers 1 and 4, and one item of the stadiums in tier 4.
class LootTable : public ItemsTest {
protected:
    void BeforeStart() override {
        engine::Assets::AddText("test/loot.yaml", R"(
items: [catalogue/stadiums]
coins: {1: icons/coins_2, 4: icons/coins_5}
levelRangeTiers:
  - {start: 1, end: 5, tiers: [{probability: 1, tier: 3}, {probability: 0.5, tier: 1}, {probability: 0.8, tier: 2}]}
)");
    }

    static std::vector<int> TiersOf(const LootableList& lootables) {
        std::vector<int> tiers;
        for (const LootablePtr& lootable : lootables) {
            tiers.push_back(lootable->Tier());
        }
        return tiers;
    }
};

TEST_F(LootTable, ThresholdsAreSortedAndAnEmptyTierFallsToTheNextOneDownThenRoundFromTheTop) {
    Launch();
    const auto loot = engine::Assets::Load<LootData>("test/loot");
    // The table lists the tiers as 3, 1, 2. Its only range covers levels 1 to 5, so level 6 gets
    // no tiers.
    const std::vector<TierEntry> tiers = loot->GetTiers(3);
    ASSERT_EQ(tiers.size(), 3);
    EXPECT_EQ(tiers[0].Tier, 1);
    EXPECT_EQ(tiers[1].Tier, 2);
    EXPECT_EQ(tiers[2].Tier, 3);
    EXPECT_TRUE(loot->GetTiers(6).empty());

    // Tiers 3 and 2 hold nothing, so the search ends at 1. From 0 or below it goes on at the top,
    // with tier 4.
    EXPECT_THAT(TiersOf(loot->GetViableLootableFromTier(3)), testing::ElementsAre(1));
    EXPECT_THAT(TiersOf(loot->GetViableLootableFromTier(0)), testing::Each(4));
    EXPECT_THAT(TiersOf(loot->GetViableLootableFromTier(-1)), testing::Each(4));
    EXPECT_EQ(loot->GetLootableCount(2), 0);

    // Once the stadiums are owned, tier 4 has only its coins to give.
    const int stadiums = loot->GetLootableCount(4) - 1;
    ASSERT_GT(stadiums, 0);
    // Takes the coins as well, but they can be won again, so they alone remain.
    for (const LootablePtr& lootable : loot->Lootables().at(4).Lootables) {
        lootable->Loot();
    }
    EXPECT_EQ(loot->GetViableLootableFromTier(4).size(), 1);
    // Finds a stadium even when it is owned.
    EXPECT_EQ(loot->GetLoot(player::CustomizationTypes::Stadium, 9)->CustomizationItem()->Id, 9);
    EXPECT_EQ(loot->GetLoot(player::CustomizationTypes::Hat, 9), nullptr);
}

} // namespace
} // namespace quendrix::progression
