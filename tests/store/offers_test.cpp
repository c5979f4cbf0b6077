/*
 * Launches the game and checks the starter pack offer in the menu: when its button shows, how its
 * countdown runs, and what its panel displays. Level, owned packs and language are changed on the
 * running game, and frames must run before the screen follows. Remote settings are made before the
 * launch instead.
 */
#include "engine/text/localization.h"
#include "navigation/nav.h"
#include "player/config/iap_products.h"
#include "store/offers/starter_pack_panels.h"
#include "store/premium_shop_controller.h"
#include "support/game/game_test.h"

namespace quendrix::store {
namespace {

using Ids = player::IapProductTypes;

class Offers : public support::GameTest {
protected:
    // The constructor runs before each test body, so the offer is already enabled at Launch.
    Offers() { Setting("spEnabled", true); }
};

TEST_F(Offers, TheButtonShowsFromItsLevelUntilItsPackIsOwned) {
    Launch([](PlayerData& record) { record.SetLevel(2); });
    EXPECT_FALSE(IsShown("Offers/Offer"));
    Record().SetLevel(3);
    RunFrames();
    EXPECT_TRUE(IsShown("Offers/Offer"));
    EXPECT_FALSE(IsShown("Offers/SantaOffer"));
    EXPECT_EQ(Text("Offers/Offer/Normal"), "Offer");

    engine::Localization::SetLanguageCode("ja");
    RunFrames();
    EXPECT_FALSE(IsShown("Offers/Offer/Normal"));
    // The language picks which of the button's labels shows: Normal for English, Large for
    // Japanese, BoldLarge for Arabic.
    EXPECT_TRUE(IsShown("Offers/Offer/Large"));
    engine::Localization::SetLanguageCode("ar");
    RunFrames();
    EXPECT_TRUE(IsShown("Offers/Offer/BoldLarge"));
    engine::Localization::SetLanguageCode("en");

    // Owning the pack of the player's region is enough to hide the button, whichever way it was
    // obtained.
    Record().UnlockedPacks().Add(
        PremiumShopController::GetVipItemGroup().GetRegionalItem(Record().PlayerRegion()).PackId);
    RunFrames();
    EXPECT_FALSE(IsShown("Offers/Offer"));
}

TEST_F(Offers, AllShareOneCountdownThatStartsAgainWhenItRunsOut) {
    Launch([](PlayerData& record) { record.SetLevel(4); });
    RunFor(1);
    EXPECT_EQ(Text("Offers/Offer/Countdown"), "47:59:59");
    // This passes the whole 48 hours, so the old countdown has run out and a new one starts from
    // the full time.
    Clock().Advance(48 * 3600);
    RunFrames(2);
    EXPECT_EQ(Text("Offers/Offer/Countdown"), "47:59:59");
    EXPECT_GT(Record().StarterPackOfferExpireTime(), engine::DateTime::UtcNow().AddHours(47));

    Tap("Offers/Offer");
    WaitForPanel("PremiumShopStarterPackPanel");
    EXPECT_EQ(Text("PremiumShopStarterPackPanel/Buy/Label"), "2.99");
    // The former price is four times the current one: 4 x 2.99 = 11.96.
    EXPECT_EQ(Text("PremiumShopStarterPackPanel/Was/Cost"), "11.96");
    EXPECT_EQ(Text("PremiumShopStarterPackPanel/Card/Coins/Amount"), "100,000");
    // Closed without a purchase, it leads back to the menu.
    Tap("PremiumShopStarterPackPanel/Close");
    WaitForMenu();
}

TEST_F(Offers, TheRemoteStyleTakesThePlaceOfTheLayoutsOwn) {
    for (const int style : {1, 7}) {
        Setting("psStarterPackStyle", style);
        Launch([](PlayerData& record) { record.SetLevel(4); });
        Tap("Offers/Offer");
        WaitForPanel("PremiumShopStarterPackPanel");
        RunFor(1);
        // A style that the panel lacks leaves its own in place.
        const bool known = style == 1;
        EXPECT_EQ(IsShown("PremiumShopStarterPackPanel/Style0"), !known) << style;
        EXPECT_EQ(IsShown("PremiumShopStarterPackPanel/Style1"), known) << style;
        // Matching up to the tens of seconds accepts 47:59:50 to 47:59:59, so the time spent
        // opening the panel does not matter.
        EXPECT_THAT(Text(known ? "PremiumShopStarterPackPanel/Style1/Time" : "PremiumShopStarterPackPanel/Style0/Time"),
                    testing::HasSubstr("47:59:5"))
            << style;
        Quit();
    }
}

} // namespace
} // namespace quendrix::store
