#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "player/config/iap_products.h"
#include "standins/store/local_store.h"
#include "store/purchases/zan_gm_purchase_controller.h"
#include "support/game/game_test.h"
#include "support/game/reports.h"

namespace quendrix::store {
namespace {

using Controller = ZanGMPurchaseController;
using Ids = player::IapProductTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Not in the game's scene, where it would take the store from the game's own controller: a test adds it.
class InHousePurchases : public support::GameTest {
protected:
    // The game has to run first, since the template is instantiated in its scene. The mode is
    // spliced into the YAML as the value of simulationMode, so it has to be a valid scalar such as
    // "success" or "none".
    Controller& Add(const std::string& simulationMode) {
        Launch();
        engine::Assets::AddText("tests/in_house_purchases.yaml", R"(
name: Purchases
ZanGMPurchaseController:
  simulationMode: )" + simulationMode + R"(
  products:
    - {id: quendrix2_coinpack1, type: consumable, defaultPrice: "0.99", isNoAds: true}
    - {id: quendrix_group2_eq_us, type: non-consumable, defaultPrice: "5.99"}
)");
        Controller& controller = engine::Template("tests/in_house_purchases").Instantiate<Controller>();
        WaitFor("the store", [&] { return controller.IsInitialized(); });
        // Subscribing after initialisation keeps events raised while the store was starting out of
        // the log.
        Listen();
        return controller;
    }
    void Listen() {
        Controller::PurchaseItemStarted().Subscribe(
            this, [this](const Controller::GMPurchaseProduct& product) { log.push_back("started " + product.Id); });
        Controller::PurchaseItemSuccessful().Subscribe(
            this, [this](const Controller::LocalProduct& product, bool user) {
                log.push_back("succeeded " + product.GMPurchaseProduct.Id + (user ? " by the player" : ""));
            });
        // The reason is logged as its enum number, and the suffix appears only when the user flag
        // is set.
        Controller::PurchaseItemFailed().Subscribe(
            this, [this](const Controller::GMPurchaseProduct& product, PurchaseFailureReason reason, bool user) {
                log.push_back("failed " + product.Id + " " + std::to_string(static_cast<int>(reason)) +
                              (user ? " by the player" : ""));
            });
        Controller::ValidationStarted().Subscribe(this, [this] { log.push_back("validating"); });
        Controller::ValidationFinished().Subscribe(this, [this] { log.push_back("validated"); });
    }

    std::vector<std::string> log;
};

TEST_F(InHousePurchases, ASimulatedPurchaseSucceedsTwoSecondsLaterWithoutTheServer) {
    Controller& controller = Add("success");
    controller.BuyItem(Ids::CoinPack1);
    EXPECT_THAT(log, ElementsAre("started quendrix2_coinpack1"));
    RunFor(1.9);
    EXPECT_THAT(log, SizeIs(1));
    // 1.9 s and 0.2 s make 2.1 s, so the two-second mark falls within this second run.
    RunFor(0.2);
    // A simulated purchase reports the end of a validation without its start, unlike the real one
    // below.
    EXPECT_THAT(log,
                ElementsAre("started quendrix2_coinpack1", "validated", "succeeded quendrix2_coinpack1 by the player"));
    EXPECT_THAT(Server().Requests("/payment"), IsEmpty());
    EXPECT_EQ(Overlay(), "");
}

TEST_F(InHousePurchases, ARealPurchaseIsValidatedAndEndsTheForcedAdverts) {
    Controller& controller = Add("none");
    // Both prices equal the defaultPrice given in the template.
    EXPECT_EQ(controller.GetProductPrice(Ids::CoinPack1), "0.99");
    EXPECT_EQ(controller.GetProductPrice(Ids::EquipmentPackUSGroup2), "5.99");
    controller.BuyItem(Ids::CoinPack1);
    WaitFor("the store's question", [] { return standins::LocalStore::Current().Question() != nullptr; });
    Tap("PurchaseDialog/Accept");
    // Success takes four entries: started, validating, validated and succeeded. A purchase that
    // stalls leaves fewer, and the wait throws.
    WaitFor("the verdict", [this] { return log.size() == 4; });
    EXPECT_THAT(log, ElementsAre("started quendrix2_coinpack1", "validating", "validated",
                                 "succeeded quendrix2_coinpack1 by the player"));
    EXPECT_EQ(Overlay(), "");
    // An empty list means that the purchase was confirmed to the store after its validation.
    EXPECT_THAT(standins::LocalStore::Current().Unconfirmed(), IsEmpty());
    // The fallback is 1, so a flag that was not written fails the check as well.
    EXPECT_EQ(engine::Preferences::Plain().GetInt("gmIsAdsActive", 1), 0);
    EXPECT_THAT(support::ReportedNames("attribution"), testing::Contains("af_initiated_checkout"));

    // Not in the list: the store is never asked, and what it reports next is not the player's.
    controller.BuyItem(Ids::CoinPack2);
    RunFor(1);
    EXPECT_EQ(standins::LocalStore::Current().Question(), nullptr);
    controller.RestorePurchases();
    // There is no "by the player" here: a restore is reported with the user flag unset, even after
    // the player's own attempt to buy.
    EXPECT_EQ(log.back(), "failed quendrix2_coinpack1 1");
}

} // namespace
} // namespace quendrix::store
