#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/culture.h"
#include "match/game_controller.h"
#include "navigation/nav.h"
#include "player/config/iap_products.h"
#include "player/kiv_player_data.h"
#include "standins/store/local_store.h"
#include "store/premium_shop_controller.h"
#include "store/purchases/iap_controller.h"
#include "store/shop/shop_params.h"
#include "support/game/advert_test.h"

namespace quendrix {
namespace {

using Ids = player::IapProductTypes;
using navigation::Nav;
using standins::LocalStore;
using store::IapController;
using testing::IsEmpty;
using testing::SizeIs;

// Serves both as the popup's name for WaitForPopup and as the first part of the paths to its
// children.
constexpr const char* kShop = "PremiumShopPopup";
constexpr const char* kResult = "GameOverPanel";

class StoreJourney : public support::AdvertTest {
protected:
    // Looked up on each call and static, so the waiting lambdas can use it without capturing the
    // fixture.
    static LocalStore& Store() { return LocalStore::Current(); }
    // Uses the level in the record at the moment of the call, so it has to be read at the same
    // stage as the balance it is compared with.
    static float WinReward() { return match::GameController::CalculateCoinRewardForWin(Record().Level()); }

    // Gives the record a known level and 1200 coins. It overwrites the balance, so tests that
    // check what survives a restart or crash come back through Restart() or a plain Launch()
    // instead.
    void LaunchAtLevel(int level) {
        Launch([level](PlayerData& record) {
            record.SetLevel(level);
            record.SetCurrencyAmount(1200);
        });
        // Purchases go through IapController, so no test may tap a buy button before it is ready.
        WaitFor("the store", [] { return IapController::Instance().IsInitialized(); });
    }
    void OpenShop() {
        // The button is there only from level 4, so callers launch at that level or above and
        // start from the menu.
        Tap("Offers/Shop");
        WaitForPopup(kShop);
        RunFor(1);
    }
    /// Answers the store's question.
    void Answer(bool buy, const std::string& picture = {}) {
        // The question appears some time after the tap on a buy button. This returns straight
        // after the reply, so the caller must still wait for the overlay that tells the outcome.
        WaitFor("the store's question", [] { return Store().Question() != nullptr; });
        RunFor(0.5);
        if (!picture.empty()) {
            Snapshot(picture);
        }
        Tap(buy ? "PurchaseDialog/Accept" : "PurchaseDialog/Decline");
    }
    void CloseOverlay(const std::string& overlay) {
        WaitForOverlay(overlay);
        RunFor(1);
        Tap(overlay + "/Close");
        // An empty name waits until no overlay is open, which keeps the next tap from landing on
        // one that is still closing.
        WaitForOverlay("");
    }
    static bool BadgeLit() {
        // Reads the image's own enabled flag; the badge object must exist even when it is unlit,
        // because the component is used without a check.
        return support::PlayerHand::Find("Offers/Shop/Badge").GetComponent<engine::Image>()->IsEnabled();
    }
    /// Plays on to the result, with the clock past the interstitials' first cool-down.
    void WinAMatch() {
        KickOff();
        RunFor(3);
        // Without this jump no interstitial would be due yet, and finding none after the match
        // would prove nothing about the purchase.
        Clock().Advance(130);
        Win();
        WaitForPanel(kResult);
        RunFor(3);
    }
};

TEST_F(StoreJourney, AtLevelFourTheShopSellsFourPacksAndTheFirstEndsBannersAndInterstitials) {
    LaunchAtLevel(3);
    EXPECT_FALSE(IsShown("Offers/Shop"));
    // The first session has to end before the record is seeded again at the level that opens the
    // shop.
    Quit();
    LaunchAtLevel(4);
    RunFor(1);
    Snapshot("menu");
    OpenShop();
    Snapshot("shop");
    for (const char* pack : {"Pack1", "Pack2", "Pack3", "Pack4"}) {
        EXPECT_TRUE(IsShown(std::string(kShop) + "/" + pack)) << pack;
    }
    EXPECT_EQ(Text("PremiumShopPopup/Pack1/Label"), "0.99");
    const float coins = Record().CurrencyAmount();

    // Neither a cancelled purchase nor one with a forged receipt brings anything.
    Tap("PremiumShopPopup/Pack1/Buy");
    Answer(/*buy=*/false);
    CloseOverlay("PurchaseFailedOverlay");
    // Armed before the tap because it spoils the next receipt only; the third attempt below goes
    // through with a good one.
    Store().ForgeNextReceipt();
    Tap("PremiumShopPopup/Pack1/Buy");
    Answer(/*buy=*/true);
    WaitForOverlay("PurchaseFailedOverlay");
    RunFor(1);
    Snapshot("purchase_failed");
    Tap("PurchaseFailedOverlay/Close");
    WaitForOverlay("");
    EXPECT_EQ(Record().CurrencyAmount(), coins);
    // The first pack also switches the adverts off, so a failed purchase must leave them on as
    // well as leaving the coins alone.
    EXPECT_TRUE(player::KivPlayerData::IsAdsActive());

    Tap("PremiumShopPopup/Pack1/Buy");
    Answer(/*buy=*/true, "store_question");
    WaitForOverlay("PurchaseSuccessOverlay");
    RunFor(1);
    Snapshot("purchase_success");
    EXPECT_EQ(Record().CurrencyAmount(), coins + 25000);
    const auto payments = Server().Requests("/payment");
    // The declined purchase never reaches the server, so the two requests are the forged receipt
    // and the good one. The assertion stops the test here if there are fewer, which guards the
    // index below.
    ASSERT_THAT(payments, SizeIs(2));
    EXPECT_EQ(payments[1].Find("userInitiated"), "1");
    Tap("PurchaseSuccessOverlay/Close");
    WaitForOverlay("");
    Tap("PremiumShopPopup/Close");
    WaitForPopup("");

    // Starting afresh shows that the end of the adverts was saved, not merely remembered by the
    // running session.
    Restart();
    WinAMatch();
    EXPECT_FALSE(Mediation().IsBannerShown());
    EXPECT_FALSE(Mediation().IsCardShown());
    const float before = Record().CurrencyAmount();
    // Videos that the player chooses to watch remain available after the other adverts have been
    // bought off.
    WatchVideo("GameOverPanel/Multiply");
    EXPECT_EQ(Record().CurrencyAmount(), before + 2 * WinReward());
    // The win has already paid its reward once before the video adds two more, so a reward of 100
    // would make 300 in all.
    EXPECT_EQ(Record().CurrencyAmount(), coins + 25000 + 3 * WinReward());
}

TEST_F(StoreJourney, WithTheServerDownThePaidCoinsArriveOnceByTheNextStart) {
    LaunchAtLevel(4);
    OpenShop();
    const float coins = Record().CurrencyAmount();
    // Cut off only after the shop is open, so that the payment succeeds and just the validation
    // fails.
    Server().SetDown(true);
    Tap("PremiumShopPopup/Pack2/Buy");
    Answer(/*buy=*/true);
    WaitForOverlay("PurchaseFailedOverlay");
    EXPECT_EQ(Record().CurrencyAmount(), coins);

    Server().SetDown(false);
    Restart();
    // The list empties once the game has confirmed the purchase to the store, so the coins must be
    // in the record by then.
    WaitFor("the purchase", [] { return Store().Unconfirmed().empty(); });
    EXPECT_EQ(Record().CurrencyAmount(), coins + 100000);
    // A second start finds nothing left to deliver; a purchase handled again would show as 200000
    // coins instead of 100000.
    Restart();
    RunFor(3);
    EXPECT_EQ(Record().CurrencyAmount(), coins + 100000);
}

TEST_F(StoreJourney, KilledAnywhereBetweenPaymentAndConfirmationTheCoinsArriveOnce) {
    LaunchAtLevel(4);
    const float coins = Record().CurrencyAmount();
    // Killed while the server judges the receipt.
    OpenShop();
    // Holds the server's answer back long enough for the crash to fall between the payment and the
    // verdict.
    Server().Force("/payment", {.delay = 60});
    Tap("PremiumShopPopup/Pack1/Buy");
    Answer(/*buy=*/true);
    WaitFor("the validation", [this] { return Server().Requests("/payment").size() == 1; });
    Crash();
    Server().StopForcing();
    // Launched without a setup function, so the record left by the crash is the one that is read.
    Launch();
    WaitFor("the purchase", [] { return Store().Unconfirmed().empty(); });
    EXPECT_EQ(Record().CurrencyAmount(), coins + 25000);

    // Killed once the coins are kept, before the store hears of it.
    OpenShop();
    // The game keeps the coins and shows success while the store still lists the purchase as
    // unconfirmed, so the next launch meets it again and must not pay twice.
    Store().DropNextConfirmation();
    Tap("PremiumShopPopup/Pack1/Buy");
    Answer(/*buy=*/true);
    WaitForOverlay("PurchaseSuccessOverlay");
    EXPECT_EQ(Record().CurrencyAmount(), coins + 50000);
    Crash();
    Launch();
    WaitFor("the purchase", [] { return Store().Unconfirmed().empty(); });
    EXPECT_EQ(Record().CurrencyAmount(), coins + 50000);
    // Each of the two purchases is validated once before its crash and once after it, which makes
    // four requests.
    EXPECT_THAT(Server().Requests("/payment"), SizeIs(4));
}

TEST_F(StoreJourney, TheHourlyGiftAndItsDailyVideosLastAcrossARestart) {
    LaunchAtLevel(4);
    EXPECT_TRUE(BadgeLit());
    OpenShop();
    const float coins = Record().CurrencyAmount();
    Tap("PremiumShopPopup/Claim");
    RunFor(1);
    EXPECT_EQ(Record().CurrencyAmount(), coins + 1000);
    // The wait is two hours from the claim, and one second of it has passed.
    EXPECT_EQ(Text("PremiumShopPopup/Countdown"), "Next gift in 01:59:59");
    EXPECT_TRUE(IsShown("PremiumShopPopup/Video/Container"));
    Snapshot("shop_cooling_down");
    WatchVideo("PremiumShopPopup/Video");
    RunFor(1);
    EXPECT_EQ(Record().CurrencyAmount(), coins + 2000);
    EXPECT_EQ(Record().RewardAdClaimCount(), 1);

    Restart();
    // The badge follows the gift alone: it stays dark during the wait although a video can still
    // be watched.
    EXPECT_FALSE(BadgeLit());
    OpenShop();
    EXPECT_TRUE(IsShown("PremiumShopPopup/Video/Container"));
    // Starts at 1 because one video was watched before the restart; four more reach the day's
    // limit of five.
    for (int watched = 1; watched < 5; ++watched) {
        WatchVideo("PremiumShopPopup/Video");
        RunFor(1);
    }
    EXPECT_EQ(Record().RewardAdClaimCount(), 5);
    EXPECT_FALSE(IsShown("PremiumShopPopup/Video/Container"));
    EXPECT_FALSE(IsShown("PremiumShopPopup/Claim/Container"));
    // The gift and the five videos bring 1000 coins each.
    EXPECT_EQ(Record().CurrencyAmount(), coins + 6000);

    Clock().Advance(2 * 3600 + 1);
    RunFor(1);
    EXPECT_TRUE(IsShown("PremiumShopPopup/Claim/Container"));
    Tap("PremiumShopPopup/Close");
    WaitForPopup("");
    EXPECT_TRUE(BadgeLit());
    // A new day brings the videos back at the next start.
    Clock().Advance(24 * 3600);
    Restart();
    EXPECT_EQ(Record().RewardAdClaimCount(), 0);
}

TEST_F(StoreJourney, WithOffersOnTheRegionalAndSeasonalPacksAreOfferedBoughtAndWorn) {
    // The offers' buttons depend on these settings, so they are made before the launch.
    Setting("spEnabled", true);
    Setting("xmasCostumeActive", true);
    Setting("halloweenCostumeActive", true);
    LaunchAtLevel(4);
    RunFor(1);
    Snapshot("menu_with_offers");
    const store::VipItems& packs = store::PremiumShopController::GetVipItemGroup();
    // The pack on sale depends on the player's region, so it is looked up after the launch instead
    // of being written into the table.
    const std::string regional = packs.GetRegionalItem(Record().PlayerRegion()).PackId;
    const struct {
        const char* button;
        const char* panel;
        std::string pack;
    } offers[] = {{"Offers/SantaOffer", "PremiumShopSantaPackPanel", Ids::EquipmentPackSanta},
                  {"Offers/HalloweenOffer", "PremiumShopHalloweenPackPanel", Ids::EquipmentPackHalloween},
                  {"Offers/Offer", "PremiumShopStarterPackPanel", regional}};
    const float coins = Record().CurrencyAmount();
    int bought = 0;
    for (const auto& offer : offers) {
        EXPECT_TRUE(IsShown(offer.button)) << offer.button;
        Tap(offer.button);
        WaitForPanel(offer.panel);
        RunFor(1.5);
        Snapshot(offer.panel);
        Tap(std::string(offer.panel) + "/Buy");
        Answer(/*buy=*/true);
        CloseOverlay("PurchaseSuccessOverlay");
        WaitForMenu();
        ++bought;
        EXPECT_TRUE(Record().UnlockedPacks().Contains(offer.pack)) << offer.pack;
        EXPECT_EQ(Record().CurrentPack(), offer.pack);
        // Every pack brings 100000 coins, so the third leaves 300000 above the start. Whole
        // amounts of this size are exact in a float, which makes the plain comparison sound.
        EXPECT_EQ(Record().CurrencyAmount(), coins + bought * 100000.0F);
        RunFor(1);
        EXPECT_FALSE(IsShown(offer.button)) << offer.button;
    }
    Snapshot("menu_in_the_last_pack");
    OpenShop();
    EXPECT_FALSE(IsShown("PremiumShopPopup/Offer"));
}

TEST_F(StoreJourney, TheNoAdsButtonBuysTheEndOfTheAdvertsAndGoes) {
    // This button is offered below the shop's level and leads straight to the store's question,
    // with no popup between.
    LaunchAtLevel(2);
    ASSERT_TRUE(IsShown("Offers/NoAds"));
    Tap("Offers/NoAds");
    Answer(/*buy=*/true);
    CloseOverlay("PurchaseSuccessOverlay");
    EXPECT_FALSE(player::KivPlayerData::IsAdsActive());
    EXPECT_TRUE(Record().PurchasedContent());
    EXPECT_FALSE(IsShown("Offers/NoAds"));
    Restart();
    EXPECT_FALSE(IsShown("Offers/NoAds"));
}

TEST_F(StoreJourney, OfflineABuyButtonSaysSoAndAsksTheStoreNothing) {
    LaunchAtLevel(4);
    OpenShop();
    // The connection is dropped after the launch and the opening of the shop, so only the purchase
    // itself meets it.
    SetOnline(false);
    Tap("PremiumShopPopup/Pack3/Buy");
    WaitForOverlay("NoInternetOverlay");
    EXPECT_EQ(Store().Question(), nullptr);
    EXPECT_EQ(Store().SoldCount(), 0U);
}

TEST_F(StoreJourney, AnUpgradeThatTheCoinsDoNotCoverLeadsToTheCoinGift) {
    // No coins are set, so the player has just a new record's balance, which does not cover the
    // next speed upgrade.
    Launch([](PlayerData& record) {
        record.SetLevel(6);
        record.SetSpeedUpgradeLevel(1);
    });
    Tap("Sides/Upgrade");
    WaitForPanel("UpgradePanel");
    RunFor(1);
    Tap("Speed/Buy");
    WaitForPopup("NotEnoughCoinsPopup");
    EXPECT_EQ(Record().SpeedUpgradeLevel(), 1);
}

TEST_F(StoreJourney, TheOtherScreensOfTheShop) {
    LaunchAtLevel(4);
    for (const bool alternative : {false, true}) {
        Setting("psAlternativeNotEnoughCoins", alternative);
        Restart();
        // Opened directly with a sum of 30000, without first looking for an upgrade that costs too
        // much.
        Nav::Popup()->Register(std::make_shared<store::NotEnoughCoinsPopupParams>(30000));
        const char* popup = alternative ? "AlternativeNotEnoughCoinsPopup" : "NotEnoughCoinsPopup";
        WaitForPopup(popup);
        RunFor(1);
        Snapshot(popup);
        // Read anew on each turn because the first one leaves its video's coins behind: 1200
        // becomes 2200, and the second turn counts from there.
        const float coins = Record().CurrencyAmount();
        WatchVideo(std::string(popup) + "/Watch");
        RunFor(1);
        EXPECT_EQ(Record().CurrencyAmount(), coins + 1000);
        if (alternative) {
            EXPECT_EQ(Text("AlternativeNotEnoughCoinsPopup/Pack/Label"), "2.99");
            Tap("AlternativeNotEnoughCoinsPopup/Pack/Buy");
            Answer(/*buy=*/true);
            CloseOverlay("PurchaseSuccessOverlay");
            // The alternative popup goes away by itself after its pack is bought, whereas the
            // plain one has to be closed.
            WaitForPopup("");
            EXPECT_EQ(Record().CurrencyAmount(), coins + 1000 + 100000);
        } else {
            Tap(std::string(popup) + "/Close");
            WaitForPopup("");
        }
    }
    Nav::Panel()->ChangePanel(navigation::ContentTypes::StarterPackPanel);
    WaitForPanel("StarterPackPanel");
    RunFor(1.5);
    Snapshot("StarterPackPanel");
    // The countdown starts at 48 hours; after 1.5 seconds it shows the whole seconds left, rounded
    // down.
    EXPECT_EQ(Text("StarterPackPanel/Style0/Time"), "Time left: 47:59:58");
}

/// The shop's screens in each language, in the states that the language journey does not reach.
class StoreScreensJourney : public StoreJourney, public ::testing::WithParamInterface<std::string> {
protected:
    // Runs before the test body, so the culture and the offers are in place by the first launch.
    StoreScreensJourney() {
        Setting("spEnabled", true);
        Setting("xmasCostumeActive", true);
        Setting("halloweenCostumeActive", true);
        Options().culture = engine::Culture(GetParam());
    }

    /// Once things have settled, no label on show overflows its place; the screen is drawn as `name`.
    void Look(const std::string& name) {
        RunFor(1.5);
        for (const engine::Label* label : engine::Scene::FindAll<engine::Label>()) {
            EXPECT_FALSE(label->Overflows()) << label->GetObject().Path() << " on " << name << ": " << label->Text();
        }
        // The culture in front keeps the pictures of one language from replacing those of another.
        Snapshot(GetParam() + "-" + name);
    }
};

TEST_P(StoreScreensJourney, TheShopItsOffersAndItsCoinPopupsFit) {
    LaunchAtLevel(4);
    OpenShop();
    // Claiming first puts the countdown on show, which adds a text whose length varies by
    // language.
    Tap("PremiumShopPopup/Claim");
    Look("shop-cooling-down");
    Tap("PremiumShopPopup/Close");
    WaitForPopup("");
    for (const char* panel : {"PremiumShopSantaPackPanel", "PremiumShopHalloweenPackPanel",
                              "PremiumShopStarterPackPanel", "StarterPackPanel"}) {
        Nav::Panel()->ChangePanel(panel);
        WaitForPanel(panel);
        Look(panel);
        // Back to the menu after each panel, so that every one is opened from the same state.
        Nav::Panel()->ChangePanel(match::GameController::GetMainMenuPanelParams(0));
        WaitForMenu();
    }
    for (const bool alternative : {false, true}) {
        Setting("psAlternativeNotEnoughCoins", alternative);
        Restart();
        Nav::Popup()->Register(std::make_shared<store::NotEnoughCoinsPopupParams>(30000));
        const char* popup = alternative ? "AlternativeNotEnoughCoinsPopup" : "NotEnoughCoinsPopup";
        WaitForPopup(popup);
        Look(popup);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, StoreScreensJourney,
                         ::testing::Values("en-GB", "es-MX", "pt-BR", "de-AT", "tr-TR", "ja-JP", "ar-EG"),
                         [](const auto& info) { return info.param.substr(0, 2); });

} // namespace
} // namespace quendrix
