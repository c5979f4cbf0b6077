/*
 * Plays level-ups from kick-off to the closing of the last popup and checks what the player ends
 * up with: a lootbox item, coins, unlocked items, or an item that fills up over several results.
 * The base fixture puts the record one win short of the next level and kicks off; a test then wins
 * and works through the popups by their object paths. The derived fixtures switch a setting in
 * their constructors, before the launch, and so send the same level-up down another reward path.
 * Outcomes are mostly read back from the player's record, with the popups' texts and buttons
 * checked along the way.
 */
#include "engine/ui/image.h"
#include "engine/values/number_text.h"
#include "gm_client/zan_gm.h"
#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "progression/customization/customization_controller.h"
#include "progression/lootboxes/lootbox_controller.h"
#include "screens/rewards/lootbox_popup.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using player::CustomizationTypes;
using progression::CustomizationItemData;
using progression::LootboxController;

class Rewards : public support::GameTest {
protected:
    // Runs before the constructors of the derived fixtures, which add their own switches to these.
    // All of them are in place before a test launches the game.
    Rewards() {
        Setting("enableQuests", false);
        Setting("leaderboardEnabled", false);
    }

    /// A level that one more win completes.
    void KickOffBeforeLevelUp(int level, float coins = 0) {
        Launch([=](PlayerData& record) {
            record.SetLevel(level);
            // The built-in table asks for as many wins as the level, up to four.
            record.SetWinCountAtCurrentLevel(std::min(level, 4) - 1);
            record.SetCurrencyAmount(coins);
            // Spares the player the upgrade tutorial.
            record.SetIncomeUpgradeLevel(1);
            record.SetPlayerTournamentTeam("brazil");
            record.SetPlayerTournamentTeamSelected(true);
        });
        KickOff();
    }

    // Needs the lootbox popup on screen, because the item is read from the popup's parameters.
    // Null stands for a box of coins.
    static const CustomizationItemData* Loot() {
        const auto* popup = engine::Scene::Find<screens::LootboxPopup>();
        return popup->Parameters().Lootable->CustomizationItem();
    }

    // Reads the id worn in the slot of that kind, to be compared with an item's id. A kind other
    // than hat, jersey or ball is looked up as the field.
    static int Worn(CustomizationTypes kind) {
        switch (kind) {
            case CustomizationTypes::Hat: return Record().CurrentHat();
            case CustomizationTypes::Jersey: return Record().CurrentUniform();
            case CustomizationTypes::Ball: return Record().CurrentBall();
            default: return Record().CurrentField();
        }
    }
};

TEST_F(Rewards, TheFirstLevelUpGivesAFreeLootboxWhoseItemIsWornOnRequest) {
    KickOffBeforeLevelUp(1);
    Win();
    WaitForPopup("LootBoxPopup", 30);
    RunFor(1);
    Snapshot("lootbox");
    EXPECT_TRUE(IsShown("LootBoxPopup/Open"));
    EXPECT_FALSE(IsShown("LootBoxPopup/Watch"));
    EXPECT_EQ(engine::Scene::Find<screens::LootboxPopup>()->Parameters().Tier, 2);

    // Taken while the popup is up, since Loot() goes through it. The item is still needed for the
    // last check, when the popup has closed.
    const CustomizationItemData* item = Loot();
    ASSERT_NE(item, nullptr) << "the first box holds an item: every tier has some for a new player";
    EXPECT_FALSE(progression::CustomizationController::IsUnlocked(*item));
    Tap("LootBoxPopup/TapSurface");
    Tap("LootBoxPopup/Open");
    // Ownership changes with the tap that opens the box, before it has burst. The later tap on
    // Claim decides what is worn, not what is owned.
    EXPECT_TRUE(Record().OpenedFirstLootbox());
    EXPECT_TRUE(progression::CustomizationController::IsUnlocked(*item));
    WaitFor("the box to burst", [] { return IsShown("LootBoxPopup/Claim"); });
    RunFor(1);
    Snapshot("lootbox-open");
    EXPECT_EQ(Text("LootBoxPopup/Claim/Label"), "Use it");
    Tap("LootBoxPopup/Claim");
    // An empty name waits until no popup is left.
    WaitForPopup("");
    EXPECT_EQ(Worn(item->ItemType), item->Id);
}

TEST_F(Rewards, ABoxOfCoinsPaysTheLevelUpAndLaterBoxesAskForAVideo) {
    KickOffBeforeLevelUp(7, 100);
    // With the first box marked as opened, this one offers Watch where the test above is offered
    // Open.
    Record().SetOpenedFirstLootbox(true);
    // Everything is owned but coins, which every tier holds.
    for (const auto& [tier, entry] : LootboxController::Data().Lootables()) {
        for (const auto& lootable : entry.Lootables) {
            if (lootable->CustomizationItem() != nullptr) {
                // Grants the item without a popup. This has to happen before the win, so that the
                // box it brings has no item left to give and Loot() is null.
                lootable->Loot();
            }
        }
    }
    Win();
    WaitForPopup("LootBoxPopup", 30);
    RunFor(1);
    EXPECT_EQ(Loot(), nullptr);
    EXPECT_TRUE(IsShown("LootBoxPopup/Watch"));
    EXPECT_FALSE(IsShown("LootBoxPopup/Open"));
    // Read with the popup already up, so the difference measured below is what the box pays and
    // not what the match earned.
    const float before = Record().CurrencyAmount();
    // A video broken off must leave the box closed and still watchable: Claim stays hidden, and
    // the next line uses the same button again.
    AbortVideo("LootBoxPopup/Watch");
    EXPECT_FALSE(IsShown("LootBoxPopup/Claim"));
    WatchVideo("LootBoxPopup/Watch");
    // The reward goes by the level reached, not the one finished: the record started at 7, so the
    // win makes it 8.
    const float reward = match::GameController::CalculateCoinRewardForLevelUp(8);
    EXPECT_EQ(Record().CurrencyAmount(), before + reward);
    WaitFor("the box to burst", [] { return IsShown("LootBoxPopup/Claim"); });
    RunFor(1);
    Snapshot("lootbox-coins");
    EXPECT_EQ(Text("LootBoxPopup/Claim/Label"), "Okay");
    Tap("LootBoxPopup/Claim");
    WaitForPopup("");
}

// Checks the loot tables themselves, with no match played. The launch is needed for the data to be
// there.
TEST_F(Rewards, EveryLevelDrawsFromTiersThatRiseAndEveryTierHasCoins) {
    Launch();
    const progression::LootData& loot = LootboxController::Data();
    int lowest = 0;
    for (int level = 1; level <= 200; ++level) {
        const auto tiers = loot.GetTiers(level);
        ASSERT_FALSE(tiers.empty()) << level;
        EXPECT_EQ(tiers.back().Probablity, 1) << level;
        // The first tier of a level may equal that of the level before but not fall below it. If
        // one level starts at tier 2, the next may start at 2 or 3, not at 1.
        EXPECT_GE(tiers.front().Tier, lowest) << level;
        lowest = tiers.front().Tier;
    }
    for (const auto& [tier, entry] : loot.Lootables()) {
        // A lootable without an item is coins. One in each tier means a box can be filled even for
        // a player who owns everything.
        EXPECT_TRUE(std::ranges::any_of(entry.Lootables, [](const auto& each) { return !each->CustomizationItem(); }))
            << tier;
        for (const auto& lootable : entry.Lootables) {
            const CustomizationItemData* item = lootable->CustomizationItem();
            // Coins pass as they are. An item must not be a premium one, and its lootable must
            // name the tier it is filed under.
            EXPECT_TRUE(item == nullptr || (!item->IsPremiumItem && lootable->Tier() == tier));
        }
    }
}

// With lootboxes off, a level-up opens UnlockPopup instead, showing one unlock at a time or coins
// where the level unlocks nothing.
class LevelUpsWithoutLootboxes : public Rewards {
protected:
    LevelUpsWithoutLootboxes() { Setting("lootboxEnabled", false); }
};

TEST_F(LevelUpsWithoutLootboxes, TwoUnlocksShowOneAfterTheOtherEvenUnderADoubleTap) {
    // Level 6 unlocks a jersey and a ball.
    KickOffBeforeLevelUp(5);
    Win();
    WaitForPopup("UnlockPopup", 30);
    RunFor(1);
    Snapshot("unlock-jersey");
    // The title names the level just finished, 5, while the items shown belong to level 6.
    EXPECT_EQ(Text("UnlockPopup/Title"), "LEVEL 5 DONE!");
    EXPECT_EQ(Text("UnlockPopup/Info"), "New jersey!");
    EXPECT_FALSE(IsShown("UnlockPopup/Shop"));
    Tap("UnlockPopup/Use");
    // A second tap on the same button straight after the first. It must not also dismiss the
    // ball's popup, which is still expected below.
    Hand().Tap("UnlockPopup/Use");
    EXPECT_EQ(Record().CurrentUniform(), 30);

    // Both unlocks use a popup of the same name, so the wait below could be met by the first one
    // while it is still closing.
    RunFor(1);
    WaitForPopup("UnlockPopup");
    EXPECT_EQ(Text("UnlockPopup/Info"), "New ball!");
    Tap("UnlockPopup/Use");
    WaitForPopup("");
    EXPECT_EQ(Record().CurrentBall(), 27);
    EXPECT_TRUE(Record().UnlockedUniforms().Contains(30));
}

TEST_F(LevelUpsWithoutLootboxes, ASwitchThatArrivesAfterTheStartStillHoldsTheBoxesBack) {
    // The first handshake times out, so the game starts on its built-in settings; the server answers the retry.
    Server().Force("/initialize", {.delay = 8});
    Launch();
    // Lifted once the launch is over, so that the retry is answered without the forced delay.
    Server().StopForcing();
    WaitFor(
        "the server's settings", [] { return gm_client::ZanGm::IsInitialized(); }, 30);
    // No record is prepared here: a new player is at level 1, where a single win completes the
    // level.
    KickOff();
    Win();
    // Waits for whichever popup comes. A lootbox would then fail the comparison of names below at
    // once, instead of running out the wait.
    WaitFor(
        "a popup", [] { return !Popup().empty(); }, 30);
    EXPECT_EQ(Popup(), "UnlockPopup");
}

TEST_F(LevelUpsWithoutLootboxes, TheShopButtonOpensTheItemsTab) {
    Setting("unlockPopupShopEnabled", true);
    KickOffBeforeLevelUp(5);
    Win();
    WaitForPopup("UnlockPopup", 30);
    RunFor(1);
    Snapshot("unlock-shop");
    Tap("UnlockPopup/Shop");
    WaitForPanel("CustomizationPanel");
    EXPECT_TRUE(support::PlayerHand::Find("Jerseys/Active").IsActiveSelf());
    // The visit to the shop took the place of using the jersey. The popup that comes up now is the
    // second unlock, the ball, as the worn id 27 confirms.
    WaitForPopup("UnlockPopup");
    Tap("UnlockPopup/Use");
    WaitForPopup("");
    EXPECT_EQ(Record().CurrentBall(), 27);
}

TEST_F(LevelUpsWithoutLootboxes, ALevelThatUnlocksNothingPaysCoinsAsItsPopupOpens) {
    KickOffBeforeLevelUp(3, 100);
    Win();
    WaitForPopup("UnlockPopup", 30);
    const float paid = match::GameController::CalculateCoinRewardForLevelUp(4);
    // The pending reward is already 0 with the popup open: it has been paid into the balance.
    // Hence the balance read below must be unchanged after Claim.
    EXPECT_EQ(Record().CoinReward(), 0);
    RunFor(1);
    Snapshot("unlock-coins");
    EXPECT_THAT(Text("UnlockPopup/Info"), ::testing::HasSubstr(engine::FormatN0(paid)));
    const float coins = Record().CurrencyAmount();
    Tap("UnlockPopup/Claim");
    WaitForPopup("");
    EXPECT_EQ(Record().CurrencyAmount(), coins);
}

// This game-over panel fills an item by a share for each result. Lootboxes are off in this mode
// without the fixture switching them off, as the test checks.
class TapTimingRewards : public Rewards {
protected:
    TapTimingRewards() { Setting("tapTimingGameOverEnabled", true); }
};

TEST_F(TapTimingRewards, TwoResultsFillTheFirstItemWhichAVideoGives) {
    KickOffBeforeLevelUp(12);
    Win();
    WaitForPanel("TapTimingGameOverPanel");
    RunFor(3);
    Snapshot("item-unlock-half");
    EXPECT_EQ(Text("ItemUnlock/Percentage"), "50%");
    EXPECT_EQ(Record().CurrentUnlockPercentage(), 50);
    // Noted down at 50 percent, because the record moves on to another item once this one is
    // complete. The checks after the video need the old id and kind.
    const int id = Record().CurrentItemId();
    const auto kind = static_cast<CustomizationTypes>(Record().CurrentItemType());
    EXPECT_FALSE(player::GameConfig::Instance().LootboxesEnabled());

    Tap("TapTimingGameOverPanel/Onward");
    WaitForKickOff();
    Win();
    WaitForPopup("RewardAdPopup", 30);
    RunFor(1);
    Snapshot("item-unlock-popup");
    // Two wins at 50 each make the item full, which is what brings up the popup. The loss at the
    // end of the test adds 25.
    EXPECT_EQ(Record().CurrentUnlockPercentage(), 100);
    AbortVideo("RewardAdPopup/Watch");
    // Breaking off the video leaves the way to decline open. Watching it to the end takes that
    // choice away, since the item is then given.
    EXPECT_TRUE(IsShown("RewardAdPopup/Pass"));
    WatchVideo("RewardAdPopup/Watch");
    EXPECT_FALSE(IsShown("RewardAdPopup/Pass"));
    Tap("RewardAdPopup/Use");
    WaitForPopup("");
    EXPECT_EQ(Worn(kind), id);
    EXPECT_TRUE(std::ranges::any_of(Record().ProgressCompletedItems(),
                                    [&](const player::ItemData& each) { return each.Id == id && each.Type == kind; }));

    // The next result starts on the next item, at the single share.
    Tap("TapTimingGameOverPanel/Onward");
    WaitForKickOff();
    Lose();
    WaitForPanel("TapTimingGameOverPanel");
    RunFor(3);
    EXPECT_NE(Record().CurrentItemId(), id);
    EXPECT_EQ(Text("ItemUnlock/Percentage"), "25%");
}

} // namespace
} // namespace quendrix
