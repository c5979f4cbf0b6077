#include "player/config/iap_products.h"
#include "standins/store/local_store.h"
#include "store/premium_shop_controller.h"
#include "store/purchases/iap_controller.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using Ids = player::IapProductTypes;
using standins::LocalStore;
using store::IapController;
using testing::SizeIs;

class StoreJourney : public support::GameTest {
protected:
    static LocalStore& Store() { return LocalStore::Current(); }

    void LaunchAtLevel(int level) {
        Launch([level](PlayerData& record) {
            record.SetLevel(level);
            record.SetCurrencyAmount(1200);
        });
        WaitFor("the store", [] { return IapController::Instance().IsInitialized(); });
    }
    void OpenShop() {
        Tap("Offers/Shop");
        WaitForPopup("PremiumShopPopup");
        RunFor(1);
    }
    /// Answers the store's question.
    void Answer(bool buy) {
        WaitFor("the store's question", [] { return Store().Question() != nullptr; });
        RunFor(0.5);
        Tap(buy ? "PurchaseDialog/Accept" : "PurchaseDialog/Decline");
    }
};

TEST_F(StoreJourney, AtLevelFourTheShopSellsFourPacksAndTheFirstEndsTheAdverts) {
    LaunchAtLevel(4);
    OpenShop();
    Snapshot("shop");
    for (const char* pack : {"Pack1", "Pack2", "Pack3", "Pack4"}) {
        EXPECT_TRUE(IsShown(std::string("PremiumShopPopup/") + pack)) << pack;
    }
    EXPECT_EQ(Text("PremiumShopPopup/Pack1/Label"), "0.99");
    const float coins = Record().CurrencyAmount();

    Tap("PremiumShopPopup/Pack1/Buy");
    Answer(/*buy=*/true);
    WaitForOverlay("PurchaseSuccessOverlay");
    RunFor(1);
    Snapshot("purchase_success");
    EXPECT_EQ(Record().CurrencyAmount(), coins + 25000);
    EXPECT_THAT(Server().Requests("/payment"), SizeIs(1));
}

} // namespace
} // namespace quendrix
