/*
 * Follows upgrades from the menu into the match: what opens them, what they cost in coins or
 * videos, and how bought speed shows in a player's top speed. UpgradesJourney seeds the record,
 * launches, and reads results back from the record, the labels and the field. The tests cover both
 * the upgrade panel and the tracks that newUpgradeSystemEnabled puts on the menu, including the
 * tutorials that hold the player until a first upgrade is taken. That setting is made before the
 * first launch, because it decides which of the two the menu offers.
 */
#include "ads/zan_ad.h"
#include "characters/character_behaviour.h"
#include "engine/ui/image.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/scene_controller.h"
#include "progression/tutorials/tutorial_controller.h"
#include "progression/upgrades/elements/new_upgrade_menu_item_element.h"
#include "support/game/game_test.h"
#include "support/game/upgrade_offer.h"

namespace quendrix {
namespace {

using progression::TutorialController;
using progression::UpgradePaymentType;

class UpgradesJourney : public support::GameTest {
protected:
    // Applies to every test here, since the constructor runs before any of them launches; further
    // settings are added in the test itself.
    UpgradesJourney() {
        Setting("leaderboardEnabled", false);
        Setting("enableQuests", false);
    }

    void LaunchAt(int level, float coins) {
        Launch([=](PlayerData& record) {
            record.SetLevel(level);
            record.SetCurrencyAmount(coins);
        });
        RunFor(1);
    }

    /// Plays a match from the menu and comes back.
    float PlayersTopSpeed() {
        KickOff();
        // Taken from the live field before the restart, which leaves the match unfinished and
        // returns to the menu.
        const float speed = match::SceneController::Instance()->CurrentGameField()->Players()[0]->TopSpeed();
        Restart();
        return speed;
    }

    static UpgradePaymentType PaymentOf(const std::string& track) {
        // The track must be on show, because the object and its component are used without a
        // check.
        const engine::Object& button = *engine::Scene::FindObject("$Tracks/" + track);
        return button.GetComponent<progression::NewUpgradeMenuItemElement>()->CurrentUpgradePaymentType();
    }
};

TEST_F(UpgradesJourney, AtLevelFiveTheTutorialLeadsToAFreeUpgradeAndBoughtSpeedTells) {
    LaunchAt(4, 1500);
    EXPECT_FALSE(TutorialController::TutorialActive());
    EXPECT_EQ(Text("Upgrade/Label"), "Level 5");
    // Measured with no speed bought, as the baseline for the comparison at the end.
    const float before = PlayersTopSpeed();
    Quit();

    LaunchAt(5, 1500);
    Snapshot("tutorial_open_upgrades");
    // While the tutorial points at the upgrades, Play cannot be tapped and the attempt throws.
    EXPECT_ANY_THROW(Tap("Play", 1));
    Tap("Sides/Upgrade");
    WaitForPanel("UpgradePanel");
    RunFor(1);
    Snapshot("tutorial_buy_upgrade");
    Tap("ShootingPower/Buy");
    EXPECT_EQ(Record().ShootingPowerUpgradeLevel(), 1);
    // The tutorial's upgrade is free, so all 1500 coins remain; the speed bought next costs 1000
    // and leaves 500.
    EXPECT_EQ(Record().CurrencyAmount(), 1500);

    Tap("Speed/Buy");
    RunFor(2);
    Snapshot("upgrades");
    EXPECT_EQ(Record().CurrencyAmount(), 500);
    Tap("UpgradePanel/Home");
    WaitForMenu();
    EXPECT_GT(PlayersTopSpeed(), before);
    EXPECT_FALSE(TutorialController::TutorialInProgress());
}

TEST_F(UpgradesJourney, TheMenusBadgeShowsAnAffordableUpgradeOnlyOnAnOpenButtonWithNoStepRunning) {
    // Finds the badge again on each call, because the game is quit and relaunched between the
    // checks.
    const auto badgeShown = [] {
        return support::PlayerHand::Find("Sides/Upgrade/Badge").GetComponent<engine::Image>()->IsEnabled();
    };
    LaunchAt(4, 1500);
    EXPECT_FALSE(badgeShown()) << "the button still waits for its level";
    Quit();

    LaunchAt(5, 1500);
    EXPECT_TRUE(TutorialController::TutorialInProgress());
    EXPECT_FALSE(badgeShown()) << "the tutorial's hand already points at the button";
    Tap("Sides/Upgrade");
    Tap("ShootingPower/Buy");
    Tap("UpgradePanel/Home");
    WaitForMenu();
    EXPECT_TRUE(badgeShown());

    // The free upgrade left 1500 coins, so this leaves 500, below the price of 1000. Adding 500
    // afterwards reaches the price exactly, which is enough to light the badge.
    match::GameController::Instance()->RemoveCoin(1000);
    // The badge is redrawn by running frames, so a check made right after the change could read
    // its old state.
    RunFrames();
    EXPECT_FALSE(badgeShown()) << "500 coins buy no upgrade";
    match::GameController::Instance()->AddCoin(500);
    RunFrames();
    EXPECT_TRUE(badgeShown());
}

TEST_F(UpgradesJourney, AnUpgradeAtOrAboveItsMaximumCannotBeBought) {
    Launch([](PlayerData& record) {
        record.SetLevel(5);
        // Plenty of coins, so that a refused purchase can only come from the maximum.
        record.SetCurrencyAmount(1e6);
        record.SetSpeedUpgradeLevel(9);
        // Above the maximum of 10 on purpose: the label must still read 10/10 and the button must
        // refuse.
        record.SetAgilityUpgradeLevel(12);
    });
    Tap("Sides/Upgrade");
    Tap("Speed/Buy");
    RunFor(2);
    Snapshot("upgrades_maxed");
    EXPECT_EQ(Record().SpeedUpgradeLevel(), 10);
    EXPECT_EQ(Text("Agility/Progress"), "10/10");
    EXPECT_ANY_THROW(Tap("Speed/Buy", 1));
    EXPECT_ANY_THROW(Tap("Agility/Buy", 1));
}

TEST_F(UpgradesJourney, ATrackTakesCoinsWhileThereAreSomeAndThenAVideo) {
    Setting("newUpgradeSystemEnabled", true);
    LaunchAt(2, 0);
    const float before = PlayersTopSpeed();
    Quit();

    LaunchAt(3, 5000);
    Snapshot("tutorial_track");
    Tap("Speed/Buy");
    EXPECT_EQ(Record().SpeedUpgradeLevel(), 1);
    EXPECT_LT(Record().CurrencyAmount(), 5000);
    EXPECT_FALSE(TutorialController::TutorialInProgress());

    // Takes exactly what is left, since the price paid above is not fixed by this test.
    match::GameController::Instance()->RemoveCoin(Record().CurrencyAmount());
    // No frame runs in between, so the kind of payment has to follow the balance at once.
    EXPECT_EQ(PaymentOf("Income"), UpgradePaymentType::Rewarded);
    RunFor(2);
    Snapshot("tracks");
    Tap("Income/Buy");
    WaitFor(
        "the video's upgrade", [] { return Record().IncomeUpgradeLevel() == 1; }, 60);

    match::GameController::Instance()->AddCoin(5000);
    EXPECT_EQ(PaymentOf("Income"), UpgradePaymentType::Priced);
    EXPECT_GT(PlayersTopSpeed(), before);
}

TEST_F(UpgradesJourney, TheTrackTutorialDoesNotTrapAPlayerWithNeitherCoinsNorAVideo) {
    Setting("newUpgradeSystemEnabled", true);
    LaunchAt(3, 0);
    // Announces that no video can be watched; with no coins either, the player has no ordinary way
    // to pay for the step.
    ads::ZanAd::RewardedVideoWatchableStateChanged().Raise(false);
    RunFrames();
    Tap("Speed/Buy");
    EXPECT_EQ(Record().SpeedUpgradeLevel(), 1);
    // Succeeds only if the tutorial has let go of the menu.
    KickOff();
}

TEST_F(UpgradesJourney, ALevelUpAfterSixMatchesWithoutBuyingOffersTheLowestUpgradeForAVideo) {
    Setting("rewardedUpgradeEnabled", true);
    Setting("lootboxEnabled", false);
    support::LoseIntoTheOfferOfAnUpgrade(*this, [](PlayerData& record) {
        record.SetLevel(7);
        record.SetCurrencyAmount(1000);
    });
    RunFor(1);
    Snapshot("free_upgrade");
    Tap("RewardedUpgradePopup/Watch");
    // Allows for the whole video, after which the popup closes by itself.
    WaitForPopup("", 60);
    EXPECT_EQ(Record().AgilityUpgradeLevel(), 1);
    // The video was the whole price, so the coins are untouched, and the count of matches without
    // an upgrade starts over.
    EXPECT_EQ(Record().CurrencyAmount(), 1000);
    EXPECT_EQ(Record().PlayedMatchCountWithoutUpgrade(), 0);
}

} // namespace
} // namespace quendrix
