#include "gm_client/zan_gm.h"
#include "navigation/nav.h"
#include "player/config/iap_products.h"
#include "player/kiv_player_data.h"
#include "services/platform.h"
#include "standins/store/local_store.h"
#include "store/purchases/iap_controller.h"
#include "support/game/game_test.h"

namespace quendrix::store {
namespace {

using Ids = player::IapProductTypes;
using navigation::Nav;
using services::PurchaseFailureReason;
using standins::LocalStore;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// An empty failure means success. The defaulted comparison covers all three fields, so one
// expected Outcome checks product, reason and origin together.
struct Outcome {
    std::string productId;
    std::optional<PurchaseFailureReason> failure;
    bool userInitiated = false;

    bool operator==(const Outcome&) const = default;
};

class Purchases : public support::GameTest {
protected:
    static IapController& Iap() { return IapController::Instance(); }
    static LocalStore& Store() { return LocalStore::Current(); }

    void Begin() {
        Launch([](PlayerData& record) { record.SetLevel(4); });
        // Subscribing before the wait also catches what the store reports while it is still
        // getting ready.
        Listen();
        WaitFor("the store", [] { return Iap().IsInitialized(); });
    }
    void Listen() {
        IapController::PurchaseItemSuccessful().Subscribe(this, [this](const LocalProduct& product, bool user) {
            outcomes.push_back({product.IapProduct.Id, std::nullopt, user});
        });
        IapController::PurchaseItemFailed().Subscribe(
            this, [this](const IapProduct& product, PurchaseFailureReason reason, bool user) {
                outcomes.push_back({product.Id, reason, user});
            });
    }
    /// Asks for the product and answers the store's question.
    void Buy(const std::string& productId, bool accept = true) {
        Iap().BuyItem(productId);
        WaitFor("the store's question", [] { return Store().Question() != nullptr; });
        Tap(accept ? "PurchaseDialog/Accept" : "PurchaseDialog/Decline");
    }

    std::vector<Outcome> outcomes;
};

TEST_F(Purchases, AValidatedPurchaseIsConfirmedAndEndsTheAdverts) {
    Begin();
    EXPECT_EQ(Iap().GetStoreProduct("QUENDRIX2_CoinPack1"), Iap().GetStoreProduct(Ids::CoinPack1));
    // Two missing products would also compare equal above, so this makes sure that there is one.
    ASSERT_NE(Iap().GetStoreProduct(Ids::CoinPack1), nullptr);
    EXPECT_EQ(Iap().GetStoreProduct(Ids::CoinPack1)->metadata.localizedPrice.ToString(), "0.99");

    Buy(Ids::CoinPack1);
    EXPECT_EQ(Overlay(), "LoadingOverlay");
    WaitForOverlay("PurchaseSuccessOverlay");
    EXPECT_THAT(outcomes, ElementsAre(Outcome{Ids::CoinPack1, std::nullopt, true}));
    const auto payments = Server().Requests("/payment");
    ASSERT_THAT(payments, SizeIs(1));
    EXPECT_EQ(payments[0].Find("price"), "0.99");
    EXPECT_EQ(payments[0].Find("currency"), "USD");
    // The server is told whether the player started the purchase, here as the text "1".
    EXPECT_EQ(payments[0].Find("userInitiated"), "1");
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    EXPECT_FALSE(player::KivPlayerData::IsAdsActive());
    EXPECT_TRUE(Record().PurchasedContent());
}

TEST_F(Purchases, ACancelledOrForgedPurchaseFailsAndOnlyTheJudgedOneIsFinished) {
    Begin();
    Buy(Ids::CoinPack2, /*accept=*/false);
    WaitForOverlay("PurchaseFailedOverlay");
    // The overlay of the cancelled purchase has to go first, or the wait below would be met by the
    // old one.
    Nav::Overlay()->Close();

    Store().ForgeNextReceipt();
    Buy(Ids::CoinPack2);
    WaitForOverlay("PurchaseFailedOverlay");
    EXPECT_THAT(outcomes, ElementsAre(Outcome{Ids::CoinPack2, PurchaseFailureReason::UserCancelled, true},
                                      Outcome{Ids::CoinPack2, PurchaseFailureReason::SignatureInvalid, true}));
    // The rejected purchase is finished at the store as well, so it does not come back at each
    // launch. Neither attempt ends the adverts.
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    EXPECT_TRUE(player::KivPlayerData::IsAdsActive());
    EXPECT_FALSE(Record().PurchasedContent());
}

TEST_F(Purchases, WithoutAVerdictThePurchaseWaitsForTheNextStart) {
    Begin();
    Server().SetDown(true);
    Buy(Ids::EquipmentOffer1);
    WaitForOverlay("PurchaseFailedOverlay");
    // An unreachable server says nothing about the receipt, so the failure has no particular
    // reason and the purchase stays open.
    EXPECT_THAT(outcomes, ElementsAre(Outcome{Ids::EquipmentOffer1, PurchaseFailureReason::Unspecified, true}));
    EXPECT_THAT(Store().Unconfirmed(), SizeIs(1));
    EXPECT_TRUE(player::KivPlayerData::IsAdsActive());

    // Brought again at the next start, it is not finished at the store before a verdict either, so a kill during
    // that validation loses nothing.
    Server().SetDown(false);
    Server().Force("/payment", {.delay = 30});
    Quit();
    // The server's list spans launches, so the wait below needs the count reached so far to
    // recognise the new request.
    const std::size_t asked = Server().Requests("/payment").size();
    Launch();
    WaitFor("the validation", [&] { return Server().Requests("/payment").size() > asked; });
    EXPECT_THAT(Store().Unconfirmed(), SizeIs(1));
    Crash();
    Server().StopForcing();
    outcomes.clear();
    Launch();
    // Listeners are added again for this launch; the single outcome below shows that those of the
    // first no longer report.
    Listen();
    WaitFor("the purchase to come again", [this] { return !outcomes.empty(); });
    // The purchase now succeeds, but not as the player's own request in this run, so no overlay
    // opens.
    EXPECT_THAT(outcomes, ElementsAre(Outcome{Ids::EquipmentOffer1, std::nullopt, false}));
    EXPECT_EQ(Overlay(), "");
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    EXPECT_FALSE(player::KivPlayerData::IsAdsActive());
}

TEST_F(Purchases, WhatCannotBeBoughtDoesNothingVisible) {
    Begin();
    for (const char* id : {Ids::EquipmentPackUSGroup2, "unknown"}) {
        Iap().BuyItem(id);
        RunFor(1);
        EXPECT_EQ(Overlay(), "") << id;
        EXPECT_EQ(Store().Question(), nullptr) << id;
    }
    // The flag of an abandoned purchase does not colour what the store reports later.
    Iap().RestorePurchases();
    RunFor(1);
    ASSERT_THAT(outcomes, SizeIs(1));
    // With nothing bought yet, a restore still reports one failure, and not as the player's doing.
    EXPECT_EQ(outcomes[0].failure, PurchaseFailureReason::ExistingPurchasePending);
    EXPECT_FALSE(outcomes[0].userInitiated);
    EXPECT_EQ(Overlay(), "");
    outcomes.clear();

    Iap().BuyItem(Ids::CoinPack3);
    // Asked for while the first purchase is still under way, the second is dropped: one outcome,
    // one sale.
    Iap().BuyItem(Ids::CoinPack4);
    WaitFor("the store's question", [] { return Store().Question() != nullptr; });
    Tap("PurchaseDialog/Accept");
    WaitForOverlay("PurchaseSuccessOverlay");
    EXPECT_THAT(outcomes, ElementsAre(Outcome{Ids::CoinPack3, std::nullopt, true}));
    EXPECT_EQ(Store().SoldCount(), 1U);

    Iap().RestorePurchases();
    RunFor(1);
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(outcomes.back(), (Outcome{Ids::CoinPack3, PurchaseFailureReason::ExistingPurchasePending, false}));
}

TEST_F(Purchases, ARestoreDeliversWhatThePlayerOwnsUnderTheLoadingOverlayOneAfterAnother) {
    Begin();
    services::Platform::Current().kind = services::PlatformKind::IOS;
    for (const char* pack : {Ids::EquipmentPackBR, Ids::EquipmentPackJP}) {
        Buy(pack);
        WaitForOverlay("PurchaseSuccessOverlay");
        Nav::Overlay()->Close();
        // An empty name waits until no overlay is left, so the next purchase starts from a clear
        // screen.
        WaitForOverlay("");
    }
    bool finished = false;
    IapController::RestorationFinished().Subscribe(this, [&] { finished = true; });
    // Set after the two purchases, so the delay slows the restore alone.
    Server().Force("/payment", {.delay = 3});
    Iap().RestorePurchases();
    WaitForOverlay("LoadingOverlay");
    // The purchases made requests one and two, so the first restored pack makes the third.
    WaitFor("the first validation", [this] { return Server().Requests("/payment").size() == 3; });
    // Two seconds lie within the three that the answer takes, so a request sent in parallel would
    // have shown up by now.
    RunFor(2);
    // The second waits for the server's answer to the first.
    EXPECT_THAT(Server().Requests("/payment"), SizeIs(3));
    WaitFor("the restore", [&] { return finished; });
    // The end of the restore and the last outcome are separate events, so each gets its own wait.
    WaitFor("the restored packs", [this] { return outcomes.size() == 4; });
    // The first two outcomes belong to the purchases; the restored packs follow in the order they
    // were bought.
    EXPECT_EQ(outcomes[2], (Outcome{Ids::EquipmentPackBR, std::nullopt, false}));
    EXPECT_EQ(outcomes[3], (Outcome{Ids::EquipmentPackJP, std::nullopt, false}));
    EXPECT_THAT(Server().Requests("/payment"), SizeIs(4));
}

} // namespace
} // namespace quendrix::store
