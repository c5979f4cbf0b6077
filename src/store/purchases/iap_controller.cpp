/*
 * Turns requests to buy into steps of the shared purchase flow, and the flow's callbacks into
 * overlays, saved player state and static events. `Initialize` waits for a connection and hands
 * the configured products to the store, whose answer arrives in `OnInitialized` or
 * `OnInitializeFailed`. After that `BuyItem` can start a purchase. For a real one, `OnVerdict`
 * changes the player's state before `OnSucceeded` or `OnFailed` raises the event, so listeners
 * find that state up to date.
 */
#include "store/purchases/iap_controller.h"

#include "engine/core/state.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/zan_log.h"
#include "gm_client/zan_gm.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/kiv_player_data.h"
#include "player/player_data.h"
#include "screens/overlays/loading_overlay.h"

namespace quendrix::store {
namespace {

using foundation::InternetConnectionController;
using navigation::InGameContentTypes;
using navigation::Nav;
using player::GameConfig;

struct Events {
    engine::Event<const IapProduct&> purchaseItemStarted;
    engine::Event<const LocalProduct&, bool> purchaseItemSuccessful;
    engine::Event<const IapProduct&, PurchaseFailureReason, bool> purchaseItemFailed;
    engine::Event<const services::ProductMetadata&, bool> subscriptionStarted;
    engine::Event<> restorationStarted;
    engine::Event<> restorationFinished;
    engine::Event<> storeProductsListReceived;
    engine::Event<services::InitializationFailureReason> storeProductsListReceiveFailed;
};

// The static accessors below all return references into this one object, so a listener needs no
// instance of the controller to subscribe.
Events& Raised() {
    return engine::State<Events>();
}

// Whoever opens it relies on a later step to take it away: `ShowResult` after a purchase,
// `OnRestored` after a restore.
void OpenLoadingOverlay() {
    Nav::Overlay()->Open(std::make_shared<screens::LoadingOverlayParams>(/*animationEnabled=*/false));
}

/// The result takes the place of the loading overlay.
void ShowResult(const char* overlay) {
    // The lambda keeps the pointer and not the text, so the name passed in must still exist when
    // the closing is done. The callers pass constants.
    Nav::Overlay()->CloseAndDo([overlay] { Nav::Overlay()->Open(overlay); });
}

} // namespace

engine::Event<const IapProduct&>& IapController::PurchaseItemStarted() {
    return Raised().purchaseItemStarted;
}
engine::Event<const LocalProduct&, bool>& IapController::PurchaseItemSuccessful() {
    return Raised().purchaseItemSuccessful;
}
engine::Event<const IapProduct&, PurchaseFailureReason, bool>& IapController::PurchaseItemFailed() {
    return Raised().purchaseItemFailed;
}
engine::Event<const services::ProductMetadata&, bool>& IapController::SubscriptionStarted() {
    return Raised().subscriptionStarted;
}
engine::Event<>& IapController::RestorationStarted() {
    return Raised().restorationStarted;
}
engine::Event<>& IapController::RestorationFinished() {
    return Raised().restorationFinished;
}
engine::Event<>& IapController::StoreProductsListReceived() {
    return Raised().storeProductsListReceived;
}
engine::Event<services::InitializationFailureReason>& IapController::StoreProductsListReceiveFailed() {
    return Raised().storeProductsListReceiveFailed;
}

void IapController::Initialize() {
    // `_initializing` is not cleared again, not even by a failure, so a second call ends here
    // whatever became of the first.
    if (IsInitialized() || _initializing) {
        return;
    }
    _initializing = true;
    InternetConnectionController::DoAfterConnectionAvailable(engine::Bind(this, &IapController::InitializeBuilder));
}

void IapController::InitializeBuilder() {
    std::vector<IapProduct> products;
    for (const auto& [id, product] : GameConfig::Instance().IapProducts) {
        // A subscription left out here is not requested from the store, and `BuyItem` sells only
        // what the store has returned.
        if (product.Type != player::ProductType::Subscription || GameConfig::Instance().IsSubscriptionModeActive()) {
            products.push_back(product);
        }
    }
    InitializeStore(products);
}

// The product list stays once it has arrived, but the connection is looked up at each call, so the
// answer can change from one moment to the next.
bool IapController::InitializedAndAvailable() const {
    return IsInitialized() &&
           InternetConnectionController::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void IapController::OnInitialized(std::vector<services::StoreProduct> products) {
    // The reason is cleared and the products are stored before the event, so that a listener can
    // look up prices and start a purchase at once.
    _initializationFailureReason.reset();
    PurchaseFlow::OnInitialized(std::move(products));
    StoreProductsListReceived().Raise();
}

// Adds only the log entry; the other overload stores the reason and raises the event, so both ways
// in raise it once.
void IapController::OnInitializeFailed(services::InitializationFailureReason reason, const std::string& message) {
    _log.Error(message, "Store initialisation failed: ");
    OnInitializeFailed(reason);
}

void IapController::OnInitializeFailed(services::InitializationFailureReason reason) {
    // Stored before the event, so that a listener asking `InitializationFailed` gets true. While
    // it is set, `BuyItem` ends in `PurchasingUnavailable`.
    _initializationFailureReason = reason;
    StoreProductsListReceiveFailed().Raise(reason);
}

void IapController::BuyItem(const std::string& productId, std::optional<std::string> productName) {
    // Has to precede `Begin`, or a second tap would replace the product name noted for the
    // purchase that is with the store.
    if (IsPurchasing()) {
        return;
    }
    // Marks the purchase as the player's before the checks, so that a failure in the next lines
    // reaches `OnFailed` with the flag set and is shown.
    Begin(std::move(productName));
    if (InitializationFailed() || !gm_client::ZanGm::IsInitialized()) {
        Fail(PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    const services::StoreProduct* received = FindReceived(productId);
    const std::optional<IapProduct> listed = FindListed(productId);
    if (received == nullptr || !listed) {
        // Nothing can come of it, so nothing waits for the player either.
        Abandon();
        return;
    }
    // The type is what the store returned, the advert flag what the game's configuration says,
    // which is why both lookups must succeed.
    const IapProduct product{.Id = productId,
                             .Type = static_cast<player::ProductType>(received->definition.kind),
                             .IsNoAds = listed->IsNoAds};
    if (_simulate) {
        // Nothing is queued in a simulation and `OnVerdict` does not run, so neither the VIP state
        // nor the adverts change here. The listeners of `PurchaseItemSuccessful` are still called,
        // and whatever they grant is granted.
        OpenLoadingOverlay();
        const LocalProduct simulated = Simulate(product);
        if (_simulationMode == IaPSimulationMode::Failed) {
            Fail(PurchaseFailureReason::PaymentDeclined);
        } else {
            Succeed(simulated);
        }
        return;
    }
    // When this returns false the failure has already been raised, without an overlay, so there is
    // nothing to open or announce.
    if (BuyProductWithId(product)) {
        OpenLoadingOverlay();
        PurchaseItemStarted().Raise(product);
    }
}

bool IapController::BuyItemIfAvailable(const std::string& productId) {
    if (!InitializedAndAvailable()) {
        Nav::Overlay()->Open(InGameContentTypes::NoInternetOverlay);
        return false;
    }
    // True tells only that the request was passed on; `BuyItem` may still ignore it or report a
    // failure.
    BuyItem(productId);
    return true;
}

void IapController::RestorePurchases() {
    if (MayRestore()) {
        Restore();
    }
}

void IapController::ValidateSubscription(const std::string& receipt) {
    // The receipt is captured by value because the answer comes later. An accepted receipt whose
    // reply has no date arrives as 0, not as none, so VIP is switched on with date 0; only a
    // refusal switches it off.
    ValidateSubscriptionReceipt(receipt, [receipt](std::optional<std::int64_t> expireDate) {
        player::PlayerData::Instance().SetVipState(expireDate.has_value(), expireDate ? receipt : "",
                                                   expireDate.value_or(0));
    });
}

// The id may be in any case here, whereas `BuyItem` compares it exactly.
double IapController::PriceOf(std::string_view productId, float fallback) const {
    const services::StoreProduct* product = GetStoreProduct(productId);
    return product != nullptr ? product->metadata.localizedPrice.ToDouble() : fallback;
}

// Returns a copy, so that `ProcessPurchase` can overwrite the type without touching the
// configuration.
std::optional<IapProduct> IapController::FindListed(const std::string& productId) const {
    const IapProduct* product = GameConfig::Instance().IapProducts.Find(productId);
    return product != nullptr ? std::optional(*product) : std::nullopt;
}

void IapController::OnVerdict(const LocalProduct& purchase, bool accepted, const engine::Json& reply) {
    player::PlayerData& record = player::PlayerData::Instance();
    if (purchase.Definition.kind == services::ProductKind::Subscription) {
        if (accepted) {
            record.SetVipState(true, purchase.Receipt, ExpireDateOf(reply));
            // The flag must be read here, since `Succeed` clears it afterwards. For a subscription
            // this event therefore comes before `PurchaseItemSuccessful`.
            SubscriptionStarted().Raise(purchase.Metadata, UserInitiated());
        } else {
            record.SetVipState(false, "", 0);
        }
    } else if (accepted && purchase.IapProduct.IsNoAds) {
        player::KivPlayerData::SetIsAdsActive(false);
    }
}

void IapController::OnSucceeded(const LocalProduct& purchase, bool userInitiated) {
    // A purchase that the store brings by itself, for instance at start, has no loading overlay to
    // replace and should not interrupt the player.
    if (userInitiated) {
        ShowResult(InGameContentTypes::PurchaseSuccessOverlay);
    }
    PurchaseItemSuccessful().Raise(purchase, userInitiated);
}

void IapController::OnFailed(const IapProduct& product, PurchaseFailureReason reason, bool userInitiated) {
    if (userInitiated) {
        ShowResult(InGameContentTypes::PurchaseFailedOverlay);
    }
    // Raised for silent failures too, so a listener that shows something has to look at the flag.
    PurchaseItemFailed().Raise(product, reason, userInitiated);
}

void IapController::OnRestoreAnswered() {
    // Runs once the store has answered the request to restore, whether or not it succeeded. The
    // overlay then covers the time until the queue is empty.
    OpenLoadingOverlay();
    RestorationStarted().Raise();
}

void IapController::OnRestored() {
    Nav::Overlay()->Close();
    RestorationFinished().Raise();
}

} // namespace quendrix::store
