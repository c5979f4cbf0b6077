/*
 * Drives the customization screen as a player would and checks the saved record, the buttons and
 * the hat on the menu's player against each other. A tap on a card only tries an item on; buying
 * it, wearing it or finishing its video changes what is worn. LaunchWith() sets the starting
 * coins, OpenTheScreen() leads to the grid, and Cell() with TapIn() reaches a single button there.
 * Leaving the screen is part of several tests, because that is where a try-on is undone.
 */
#include "characters/body/player_body_behaviour.h"
#include "characters/character_behaviour.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/values/number_text.h"
#include "match/field/game_field_behaviour.h"
#include "match/scene_controller.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/panel/customization_elements.h"
#include "progression/customization/panel/customization_pack_displayer_element.h"
#include "store/purchases/iap_controller.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using progression::CustomizationBaseElement;

constexpr int kBeanie = 30;
constexpr int kBeret = 5;

class CustomizationJourney : public support::GameTest {
protected:
    CustomizationJourney() {
        Setting("enableQuests", false);
        Setting("leaderboardEnabled", false);
    }

    // Replaces the balance outright, so the tests can compare exact amounts afterwards.
    void LaunchWith(float coins) {
        Launch([=](PlayerData& record) {
            record.SetLevel(5);
            record.SetIncomeUpgradeLevel(1);
            record.SetCurrencyAmount(coins);
            record.SetPlayerTournamentTeam("brazil");
            record.SetPlayerTournamentTeamSelected(true);
        });
        RunFor(1);
    }

    void OpenTheScreen() {
        Tap("MainMenuPanel/Customize");
        WaitForPanel("CustomizationPanel");
        RunFor(1);
    }

    // Takes the first cell in the scene with this id and throws if there is none, so the result
    // can be used without a check. Callers must have the tab that holds the item open.
    static CustomizationBaseElement& Cell(int id) {
        for (auto* cell : engine::Scene::FindAll<CustomizationBaseElement>()) {
            if (cell->Id == id) {
                return *cell;
            }
        }
        throw std::runtime_error("no cell of item " + std::to_string(id));
    }
    // The part is looked up below the given cell, which matters because other cells can have
    // children of the same name, such as "Buy" or "Card".
    void TapIn(CustomizationBaseElement& cell, const std::string& part) {
        Hand().Tap(*cell.GetObject().Find(part));
        RunFor(0.5);
    }

    /// Scrolls the grid until the whole cell is in view.
    void Reveal(CustomizationBaseElement& cell) {
        auto& grid = *support::PlayerHand::Find("ItemGrid").GetComponent<engine::ScrollView>();
        // Positive when the lower edge of the cell lies beneath that of the viewport. With edges
        // at -60 and 100 it is 160, and the grid scrolls by 200, leaving a margin of 40.
        const float below = grid.Viewport().WorldRect().min.y -
                            cell.GetObject().GetComponent<engine::RectTransform>()->WorldRect().min.y;
        grid.SetOffset(grid.Offset() + below + 40);
        RunFor(0.5);
    }

    static bool BadgeShown() {
        return support::PlayerHand::Find("Customize/Badge").GetComponent<engine::Image>()->IsEnabled();
    }
    // Reads the model on show in the menu and not the record, so it also reveals a hat that is
    // merely tried on.
    static std::string MenuHat() {
        return match::SceneController::Instance()->CustomizablePlayer()->Body()->HatTransform()->Name();
    }
};

TEST_F(CustomizationJourney, ABoughtHatIsWornInTheNextMatchAndAfterARestart) {
    LaunchWith(1500);
    // The badge depends on more than unseen items: it is lit with 1500 coins and out once the
    // purchase has left 500.
    EXPECT_TRUE(BadgeShown());
    OpenTheScreen();
    Snapshot("customization-hats");
    EXPECT_TRUE(Cell(1).IsSelected());
    EXPECT_TRUE(IsShown("Worn"));

    TapIn(Cell(kBeanie), "Card");
    // Trying on is kept apart from wearing: the model changes at once, while the current hat
    // changes with the purchase.
    EXPECT_EQ(Record().TryHatId(), kBeanie);
    EXPECT_EQ(MenuHat(), "Beanie");
    TapIn(Cell(kBeanie), "Buy");
    Snapshot("customization-bought");
    EXPECT_EQ(Record().CurrentHat(), kBeanie);
    // The hat costs 1000 of the 1500 coins, and buying puts it on without a tap on "Wear".
    EXPECT_EQ(Record().CurrencyAmount(), 500);
    EXPECT_TRUE(Record().UnlockedHats().Contains(kBeanie));

    Tap("CustomizationPanel/Home");
    WaitForMenu();
    EXPECT_EQ(MenuHat(), "Beanie");
    EXPECT_FALSE(BadgeShown());
    KickOff();
    // The match builds its own player, so the hat is checked there as well as on the menu's model.
    const auto& human = *match::SceneController::Instance()->CurrentGameField()->Players()[0];
    EXPECT_EQ(human.Body()->HatTransform()->Name(), "Beanie");
    // The restart shows that the choice was saved and not merely held in memory.
    Restart();
    EXPECT_EQ(Record().CurrentHat(), kBeanie);
    EXPECT_EQ(MenuHat(), "Beanie");
}

TEST_F(CustomizationJourney, LeavingUndoesATryOnAndAnOwnedItemIsWornWithItsButton) {
    LaunchWith(100);
    // Put straight into the record, so the hat is owned but not worn and no coins are spent on it.
    Record().UnlockedHats().Add(kBeret);
    OpenTheScreen();
    TapIn(Cell(kBeret), "Card");
    EXPECT_EQ(MenuHat(), "Beret");
    EXPECT_TRUE(IsShown("Wear"));
    TapIn(Cell(kBeanie), "Card");
    EXPECT_EQ(MenuHat(), "Beanie");
    // The button is offered for an owned hat that is tried on, and must vanish when the next card
    // is one the player does not own.
    EXPECT_FALSE(IsShown("Wear"));
    Tap("CustomizationPanel/Home");
    WaitForMenu();
    EXPECT_EQ(MenuHat(), "Cap");
    // -1 stands for no hat being tried on. The model is back to the hat worn before the screen was
    // opened.
    EXPECT_EQ(Record().TryHatId(), -1);

    OpenTheScreen();
    TapIn(Cell(kBeret), "Card");
    TapIn(Cell(kBeret), "Wear");
    EXPECT_EQ(Record().CurrentHat(), kBeret);
    // Visiting the other tabs after "Wear" must not disturb the choice, which is checked again in
    // the menu at the end.
    Tap("CustomizationPanel/Jerseys");
    RunFor(1);
    Snapshot("customization-jerseys");
    Tap("CustomizationPanel/Stadiums");
    RunFor(1);
    Snapshot("customization-stadiums");
    Tap("CustomizationPanel/Packs");
    RunFor(1);
    Snapshot("customization-packs");
    Tap("CustomizationPanel/Home");
    WaitForMenu();
    EXPECT_EQ(MenuHat(), "Beret");
}

TEST_F(CustomizationJourney, AWornPackNamesItsBonusUntilASingleItemReplacesIt) {
    LaunchWith(100);
    Record().UnlockedPacks().Add("quendrix2_eq_us");
    Record().UnlockedHats().Add(kBeret);
    OpenTheScreen();
    // Checked before the pack is worn, since owning it alone must not show the bonus.
    EXPECT_FALSE(IsShown("CustomizationPanel/Bonus"));
    Tap("CustomizationPanel/Packs");
    RunFor(1);
    auto cards = engine::Scene::FindAll<progression::CustomizationPackDisplayerElement>();
    // The search compares the product id of each card through the projection. The ASSERT after it
    // keeps the end iterator from being dereferenced.
    const auto us = std::ranges::find(cards, std::string("quendrix2_eq_us"),
                                      &progression::CustomizationPackDisplayerElement::ProductId);
    ASSERT_NE(us, cards.end());
    Hand().Tap((*us)->GetObject());
    RunFor(0.5);
    // The first tap picks the card; its "Use" button is what puts the pack on.
    Hand().Tap(*(*us)->GetObject().Find("Use"));
    RunFor(1);
    Snapshot("customization-pack-worn");
    EXPECT_EQ(Record().CurrentPack(), "quendrix2_eq_us");
    EXPECT_TRUE(IsShown("CustomizationPanel/Bonus"));
    EXPECT_THAT(Text("CustomizationPanel/Bonus/Text"), ::testing::HasSubstr("%"));

    Tap("CustomizationPanel/Hats");
    RunFor(1);
    // The beret is worn as a single item, which takes off the whole pack and its bonus with it.
    TapIn(Cell(kBeret), "Card");
    TapIn(Cell(kBeret), "Wear");
    EXPECT_EQ(Record().CurrentPack(), "");
    EXPECT_FALSE(IsShown("CustomizationPanel/Bonus"));
}

TEST_F(CustomizationJourney, TooFewCoinsOpenTheCoinsPopupAndBuyNothing) {
    LaunchWith(100);
    OpenTheScreen();
    // With 100 coins the hat priced at 1000 is out of reach, so the tap must lead to the popup and
    // leave both coins and hats as they were.
    TapIn(Cell(kBeanie), "Buy");
    WaitForPopup("NotEnoughCoinsPopup");
    RunFor(1);
    Snapshot("customization-no-coins");
    EXPECT_FALSE(Record().UnlockedHats().Contains(kBeanie));
    EXPECT_EQ(Record().CurrencyAmount(), 100);
}

TEST_F(CustomizationJourney, TheSantaCardSellsTheSantaOffer) {
    Setting("xmasCostumeActive", true);
    LaunchWith(100);
    std::vector<std::string> started;
    // Records the id when a purchase starts, so the test shows which product the card asks for and
    // does not depend on how the purchase ends.
    store::IapController::PurchaseItemStarted().Subscribe(
        this, [&](const store::IapController::IapProduct& product) { started.push_back(product.Id); });
    OpenTheScreen();
    Tap("CustomizationPanel/Packs");
    RunFor(1);
    auto cards = engine::Scene::FindAll<progression::CustomizationPackDisplayerElement>();
    const auto santa = std::ranges::find(cards, std::string("quendrix_santa_offer"),
                                         &progression::CustomizationPackDisplayerElement::ProductId);
    ASSERT_NE(santa, cards.end());
    engine::Object& buy = *(*santa)->GetObject().Find("Buy");
    // The card may have been drawn before the store was ready. Refreshing it after this wait lets
    // its label be compared with the store's price.
    WaitFor("the store", [] { return store::IapController::Instance().InitializedAndAvailable(); });
    (*santa)->SetView();
    const double price = store::IapController::Instance().PriceOf("quendrix_santa_offer", 0);
    // Compared with the price the store reports, in the same number format, so a change of price
    // needs no change here.
    EXPECT_EQ(buy.Find("Container/Face/Content/Label")->GetComponent<engine::Label>()->Text(), engine::FormatN2(price));
    Hand().Tap(buy);
    RunFor(1);
    EXPECT_THAT(started, ::testing::ElementsAre("quendrix_santa_offer"));
}

class VideoItems : public CustomizationJourney {
protected:
    // Runs after the base constructor, so its settings hold as well, and before any launch.
    VideoItems() { Setting("lootboxEnabled", false); }
};

TEST_F(VideoItems, AVideoStillUnlocksItsItemAfterAnAbortedOne) {
    constexpr int kMohawk = 8;
    LaunchWith(100);
    OpenTheScreen();
    // The reference is kept for the whole test, which works because the screen is not left in
    // between.
    CustomizationBaseElement& cell = Cell(kMohawk);
    Reveal(cell);
    Snapshot("customization-video-items");
    // Stops the test if the item is not offered for a video, as the taps below would then prove
    // nothing.
    ASSERT_TRUE(cell.GetObject().Find("Watch")->IsActiveSelf());
    Hand().Tap(*cell.GetObject().Find("Watch"));
    // Closed before the video is finished: nothing may be unlocked, and the same button has to
    // start another one.
    Tap("Advert/Close");
    RunFor(1);
    EXPECT_FALSE(Record().UnlockedHats().Contains(kMohawk));
    Hand().Tap(*cell.GetObject().Find("Watch"));
    FinishVideo();
    EXPECT_TRUE(Record().UnlockedHats().Contains(kMohawk));
    // A finished video both unlocks the hat and puts it on, as a purchase does, and the button
    // disappears.
    EXPECT_EQ(Record().CurrentHat(), kMohawk);
    EXPECT_FALSE(cell.GetObject().Find("Watch")->IsActiveSelf());
}

} // namespace
} // namespace quendrix
