/*
 * Plays purchases from the store's question to the player's record, and checks which products the
 * shop offers. A purchase is validated by the server, written to the save and then confirmed at
 * the store; what stays unconfirmed is brought again at the next launch. Several tests crash the
 * game between these steps and launch it again to show that goods arrive exactly once. The others
 * cover the order of the offers, the remote product list, the shop popup and the daily claims.
 */
#include <filesystem>

#include "engine/storage/database.h"
#include "engine/storage/save_file.h"
#include "player/config/iap_products.h"
#include "standins/store/local_store.h"
#include "store/premium_shop_controller.h"
#include "store/purchases/iap_controller.h"
#include "store/shop/shop_params.h"
#include "store/shop/shop_texts.h"
#include "support/game/game_test.h"

namespace quendrix::store {
namespace {

using Ids = player::IapProductTypes;
using standins::LocalStore;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PremiumShop : public support::GameTest {
protected:
    // Both are looked up at each call, so a test that launches the game twice keeps no reference
    // from its first run.
    static PremiumShopController& Shop() { return *PremiumShopController::Instance(); }
    static LocalStore& Store() { return LocalStore::Current(); }

    void Begin() {
        Launch([](PlayerData& record) { record.SetLevel(4); });
        // The store gets ready some time after the launch, and the tests buy or ask for products
        // only after that.
        WaitFor("the store", [] { return IapController::Instance().IsInitialized(); });
    }
    // Returns with the success overlay still open, so a test that buys twice has to close it in
    // between.
    void Buy(const std::string& productId) {
        IapController::Instance().BuyItem(productId);
        WaitFor("the store's question", [] { return Store().Question() != nullptr; });
        Tap("PurchaseDialog/Accept");
        WaitForOverlay("PurchaseSuccessOverlay");
    }
    static std::vector<int> Amounts() {
        std::vector<int> amounts;
        for (const PremiumProduct& product : Shop().GetCoinProducts()) {
            amounts.push_back(product.Metadata.amount);
        }
        return amounts;
    }
};

TEST_F(PremiumShop, ACoinPackPaysOnceAlthoughTheStoreBringsItAgain) {
    Begin();
    const float coins = Record().CurrencyAmount();
    // Must come before the purchase: the coins are paid, but the store keeps the purchase as
    // unconfirmed and has a reason to bring it again.
    Store().DropNextConfirmation();
    Buy(Ids::CoinPack1);
    EXPECT_EQ(Record().CurrencyAmount(), coins + 25000);
    EXPECT_THAT(Store().Unconfirmed(), SizeIs(1));

    Crash();
    Launch();
    WaitFor("the confirmation", [] { return Store().Unconfirmed().empty(); });
    EXPECT_EQ(Record().CurrencyAmount(), coins + 25000);
    // The second delivery is validated like the first, so there are two requests, yet the coins
    // went up by 25000 once.
    EXPECT_THAT(Server().Requests("/payment"), SizeIs(2));
}

TEST_F(PremiumShop, TheStoreHearsOfAPurchaseOnlyOnceTheSaveHoldsWhatItBrought) {
    namespace fs = std::filesystem;
    // Quests would save the stats as they count the coins, and hide a purchase that does not.
    Setting("enableQuests", false);
    Begin();
    const float coins = Record().CurrencyAmount();
    const std::string pack = PremiumShopController::GetVipItemGroup().GetRegionalItem(Record().PlayerRegion()).PackId;
    const fs::path save = Options().dataDirectory / engine::SaveFile::kFileName;
    const fs::path kept = Options().dataDirectory / "as_the_store_heard.db";
    // VACUUM INTO writes a copy of what the database holds at that moment. Taken just before the
    // store is told, it shows whether the coins and the pack were saved by then.
    Store().BeforeNextConfirmation([&] { engine::Database(save).Execute("VACUUM INTO ?", {kept.string()}); });
    Buy(Ids::EquipmentOffer1);
    // Without the copy, the rename below would have nothing to put in place.
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());

    // Killed the moment the store heard: the save is as it was then, and the store brings nothing again.
    Crash();
    // SQLite keeps recent changes in these companion files. Left beside the restored copy, they
    // would belong to another database, so they go before the rename.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::remove(save.string() + suffix);
    }
    fs::rename(kept, save);
    Launch();
    RunFor(2);
    // The store has nothing left to deliver, so the coins and the pack can come from the restored
    // save alone.
    EXPECT_EQ(Record().CurrencyAmount(), coins + 100000);
    EXPECT_TRUE(Record().UnlockedPacks().Contains(pack));
}

TEST_F(PremiumShop, APurchaseThatTheGameLostInACrashPaysAtTheNextStart) {
    Begin();
    const float coins = Record().CurrencyAmount();
    // The delay holds back the server's answer long enough for the crash to fall between the
    // payment and the verdict.
    Server().Force("/payment", {.delay = 30});
    IapController::Instance().BuyItem(Ids::CoinPack2);
    WaitFor("the store's question", [] { return Store().Question() != nullptr; });
    Tap("PurchaseDialog/Accept");
    // Crashing before the request has arrived would test an earlier step than the validation.
    WaitFor("the validation", [this] { return !Server().Requests("/payment").empty(); });
    Crash();

    // Lifted before the launch, or the repeated validation would wait just as long.
    Server().StopForcing();
    Launch();
    WaitFor("the confirmation", [] { return Store().Unconfirmed().empty(); });
    EXPECT_EQ(Record().CurrencyAmount(), coins + 100000);
    // The player did not ask for this purchase in the present run, so it pays without an overlay.
    EXPECT_EQ(Overlay(), "");
}

TEST_F(PremiumShop, TheRegionalOfferGrantsItsPackWithCoinsAndDressesThePlayer) {
    Begin();
    ASSERT_TRUE(Shop().GetParams()->EquipmentPack);
    // The shop sells an offer id, while the record receives the id of the regional pack behind it.
    EXPECT_EQ(Shop().GetParams()->EquipmentPack->id, Ids::EquipmentOffer1);
    std::vector<std::string> bought;
    PremiumShopController::PackBought().Subscribe(this,
                                                  [&](const VipPackData& pack) { bought.push_back(pack.PackId); });
    const float coins = Record().CurrencyAmount();
    const VipPackData& pack = PremiumShopController::GetVipItemGroup().GetRegionalItem(Record().PlayerRegion());
    // The second half buys the JP pack by itself, which proves something only if the region's own
    // pack is another one.
    ASSERT_NE(pack.PackId, Ids::EquipmentPackJP);
    Buy(Ids::EquipmentOffer1);
    EXPECT_THAT(bought, ElementsAre(pack.PackId));
    EXPECT_EQ(Record().CurrencyAmount(), coins + 100000);
    EXPECT_EQ(Record().CurrentPack(), pack.PackId);
    // A pack also unlocks its single pieces, here its first customization as a hat.
    EXPECT_TRUE(Record().UnlockedHats().Contains(pack.Customizations[0]->Id));
    // The parameters are worked out anew at each call, so the offer is gone as soon as its pack is
    // owned.
    EXPECT_FALSE(Shop().GetParams()->EquipmentPack);

    // A pack bought by itself brings no coins.
    Tap("PurchaseSuccessOverlay/Close");
    Buy(Ids::EquipmentPackJP);
    EXPECT_THAT(bought, ElementsAre(pack.PackId, Ids::EquipmentPackJP));
    EXPECT_EQ(Record().CurrencyAmount(), coins + 100000);
    EXPECT_EQ(Record().CurrentPack(), Ids::EquipmentPackJP);
}

TEST_F(PremiumShop, TheSeasonsComeFirstInTheShopUntilTheirPacksAreOwned) {
    Setting("xmasCostumeActive", true);
    Setting("halloweenCostumeActive", true);
    Begin();
    // With both seasons active, Santa comes before Halloween, and the regional offer follows once
    // both packs are owned.
    EXPECT_EQ(Shop().GetParams()->EquipmentPack->id, Ids::EquipmentSantaOffer);
    Record().UnlockedPacks().Add(Ids::EquipmentPackSanta);
    EXPECT_EQ(Shop().GetParams()->EquipmentPack->id, Ids::EquipmentHalloweenOffer);
    EXPECT_EQ(Shop().GetParams()->EquipmentPack->price, 4.99F);
    Record().UnlockedPacks().Add(Ids::EquipmentPackHalloween);
    EXPECT_EQ(Shop().GetParams()->EquipmentPack->id, Ids::EquipmentOffer1);
    EXPECT_THAT(Shop().GetParams()->CoinProducts, SizeIs(4));
}

TEST_F(PremiumShop, TheShortfallFindsTheCheapestPackThatCoversIt) {
    Begin();
    EXPECT_THAT(Amounts(), ElementsAre(25000, 100000, 500000, 2500000));
    // 25000 falls short of 30000, so the next pack, with 100000, is chosen.
    EXPECT_EQ(Shop().GetNextCoinProductForCoinAmount(30000)->Metadata.id, Ids::CoinPack2);
    // No pack covers 2500001. The largest is returned instead of nothing, so the caller still has
    // something to offer.
    EXPECT_EQ(Shop().GetNextCoinProductForCoinAmount(2500001)->Metadata.id, Ids::CoinPack4);
    EXPECT_TRUE(Shop().GetCoinProducts()[0].ProductSprite);
}

TEST_F(PremiumShop, UnreadablePacksGiveWayToTheBuiltInOnes) {
    // Three ways to be unusable: no JSON at all, an empty list, and an object without the list.
    // Each falls back to the four built-in packs.
    for (const char* text : {"not json", R"({"Products":[]})", R"({"Other":1})"}) {
        Setting("premiumProducts", text);
        Begin();
        EXPECT_THAT(Amounts(), ElementsAre(25000, 100000, 500000, 2500000)) << text;
        // The next round needs a new launch to read its own setting.
        Quit();
    }
    Setting("premiumProducts", R"({"Products":[{"price":1.5,"amount":10},{"price":3,"amount":20}]})");
    Begin();
    EXPECT_THAT(Amounts(), ElementsAre(10, 20));
    // The listed products carry no ids and take them by position, so the second one becomes
    // CoinPack2.
    EXPECT_EQ(Shop().GetCoinProducts()[1].Metadata.id, Ids::CoinPack2);
    // The shop's places beyond the listed packs stay empty rather than sell nothing.
    Tap("Offers/Shop");
    WaitForPopup("PremiumShopPopup");
    EXPECT_TRUE(IsShown("PremiumShopPopup/Pack2"));
    EXPECT_FALSE(IsShown("PremiumShopPopup/Pack3"));
    EXPECT_FALSE(IsShown("PremiumShopPopup/Pack4"));
}

TEST_F(PremiumShop, TheShopShowsThePackThatItsOfferSellsAndHidesItOnceBought) {
    Setting("xmasCostumeActive", true);
    Begin();
    const VipPackData& santa = *PremiumShopController::GetVipItemGroup().GetVipItemById(Ids::EquipmentPackSanta);
    const VipPackData& regional = PremiumShopController::GetVipItemGroup().GetRegionalItem(Record().PlayerRegion());
    // If both packs had the same bonus text, the check on the popup could not tell which one it
    // shows.
    ASSERT_NE(BonusTextsOf(santa).down, BonusTextsOf(regional).down);
    Tap("Offers/Shop");
    WaitForPopup("PremiumShopPopup");
    EXPECT_EQ(Text("PremiumShopPopup/BonusDown"), BonusTextsOf(santa).down);
    EXPECT_EQ(Text("PremiumShopPopup/OfferBuy/Label"), "4.99");

    // Here the purchase starts from the popup's own button, so the button's product is tested too,
    // not just its label.
    Tap("PremiumShopPopup/OfferBuy");
    WaitFor("the store's question", [] { return Store().Question() != nullptr; });
    Tap("PurchaseDialog/Accept");
    WaitForOverlay("PurchaseSuccessOverlay");
    RunFor(1);
    EXPECT_TRUE(Record().UnlockedPacks().Contains(Ids::EquipmentPackSanta));
    // The open popup hides the offer that was bought and does not put another in its place.
    EXPECT_FALSE(IsShown("PremiumShopPopup/Offer"));
}

TEST_F(PremiumShop, TheDailyClaimsStartAgainAfterTheRefreshAtItsTimeOfDay) {
    // The refresh time lies in the past, so the launch has to reset the three claims.
    const engine::DateTime past = engine::DateTime(2026, 1, 1, 7, 30, 0, engine::DateKind::Utc);
    Launch([&](PlayerData& record) {
        record.SetRewardAdClaimCount(3);
        record.SetDailyAdRewardCountRefreshDate(past);
    });
    EXPECT_EQ(Record().RewardAdClaimCount(), 0);
    const engine::DateTime refresh = Record().DailyAdRewardCountRefreshDate();
    EXPECT_EQ(refresh.TimeOfDay(), past.TimeOfDay());
    // The new refresh keeps 07:30 but falls on the day after the launch, even if 07:30 is still to
    // come today.
    EXPECT_EQ(refresh.Date(), engine::DateTime::UtcNow().Date().AddDays(1));
}

} // namespace
} // namespace quendrix::store
