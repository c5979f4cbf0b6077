/*
 * Sells in-app products from a list held in the scene, by way of a nested Flow that adapts the
 * shared PurchaseFlow to this controller. Setup runs in a chain: OnAwake waits for a connection,
 * SetUpStore waits for ZanGm, and then the flow receives the list. Calls such as BuyItem go down
 * into the flow, while results come back through Flow's overrides, which turn them into static
 * events. Those events live in one shared struct rather than in the controller, so listeners need
 * no instance. The scene's simulation mode can replace the store with a timed success or failure.
 */
#include "store/purchases/zan_gm_purchase_controller.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/core/enum_names.h"
#include "engine/core/state.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/reporting/zan_gm_reporting.h"
#include "gm_client/zan_gm.h"
#include "services/platform.h"

namespace quendrix::store {
namespace {

using Controller = ZanGMPurchaseController;

// Delay between the start event of a simulated purchase and its outcome.
constexpr float kSimulatedPurchaseSeconds = 2;

// Backing storage for the controller's static events; each public accessor returns a reference to
// one member. The bool in the success and failure events is the flow's userInitiated flag.
struct Events {
    engine::Event<const Controller::GMPurchaseProduct&> purchaseItemStarted;
    engine::Event<const Controller::LocalProduct&, bool> purchaseItemSuccessful;
    engine::Event<const Controller::GMPurchaseProduct&, PurchaseFailureReason, bool> purchaseItemFailed;
    engine::Event<> restorationStarted;
    engine::Event<> restorationFinished;
    engine::Event<> validationStarted;
    engine::Event<> validationFinished;
    engine::Event<> storeProductsListReceived;
    engine::Event<services::InitializationFailureReason> storeProductsListReceiveFailed;
};

Events& Raised() {
    return engine::State<Events>();
}

} // namespace

/// The shared way of a purchase, told what this controller does differently.
class ZanGMPurchaseController::Flow final : public PurchaseFlow {
public:
    // Binds the reference and does nothing else with the owner, which is still being constructed
    // at this point. The using-declarations below make these PurchaseFlow members public in Flow,
    // so that the controller can call them through _flow.
    explicit Flow(ZanGMPurchaseController& owner) : _owner(owner) {}

    using PurchaseFlow::Abandon;
    using PurchaseFlow::Begin;
    using PurchaseFlow::BuyProductWithId;
    using PurchaseFlow::Fail;
    using PurchaseFlow::FindReceived;
    using PurchaseFlow::InitializeStore;
    using PurchaseFlow::MayRestore;
    using PurchaseFlow::Restore;
    using PurchaseFlow::Simulate;
    using PurchaseFlow::Succeed;
    using PurchaseFlow::ValidateSubscriptionReceipt;

    // The base takes over the products before the event is raised, so a listener that asks for a
    // product or price finds the flow already updated.
    void OnInitialized(std::vector<services::StoreProduct> products) override {
        PurchaseFlow::OnInitialized(std::move(products));
        StoreProductsListReceived().Raise();
    }
    void OnInitializeFailed(services::InitializationFailureReason reason, const std::string& /*message*/) override {
        StoreProductsListReceiveFailed().Raise(reason);
    }
    // Deliberately empty: StoreProductsListReceiveFailed is raised from the overload with a
    // message alone.
    void OnInitializeFailed(services::InitializationFailureReason /*reason*/) override {}

    // A purchase can arrive before initialization has finished. It is then answered with Pending
    // and handed to the shared flow once IsInitialized() turns true; the purchase is captured by
    // value because the reference belongs to this call.
    services::PurchaseProcessingResult ProcessPurchase(const services::StoreProduct& purchase) override {
        if (!IsInitialized()) {
            foundation::CoroutineController::DoAfterCondition(
                this, [this] { return IsInitialized(); },
                [this, purchase] { PurchaseFlow::ProcessPurchase(purchase); });
            return services::PurchaseProcessingResult::Pending;
        }
        // A purchase whose id has left the scene's list is answered with Complete without entering
        // the shared flow, so this call leads to no success or failure event.
        if (_owner.FindProduct(purchase.definition.id) == nullptr) {
            _owner._log.Error("Product does NOT exist in IapProducts. Probably a deleted product trying to restore!");
            return services::PurchaseProcessingResult::Complete;
        }
        return PurchaseFlow::ProcessPurchase(purchase);
    }

private:
    // Gives the shared flow this controller's list in the flow's own product type. DefaultPrice is
    // dropped, as IapProduct is filled from id, type and no-ads flag only.
    std::optional<IapProduct> FindListed(const std::string& productId) const override {
        const GMPurchaseProduct* product = _owner.FindProduct(productId);
        if (product == nullptr) {
            return std::nullopt;
        }
        return IapProduct{.Id = product->Id, .Type = product->Type, .IsNoAds = product->IsNoAds};
    }
    // Holds validation back while the reporting side has a payment in progress.
    bool MayValidate() const override { return !gm_client::ZanGmReporting::IsPaymentInProgress(); }
    void OnValidationStarted() override { ValidationStarted().Raise(); }
    // Only logs a rejection. The purchase's outcome reaches listeners through OnSucceeded and
    // OnFailed.
    void OnVerdict(const store::LocalProduct& purchase, bool accepted, const engine::Json& /*reply*/) override {
        if (!accepted) {
            _owner._log.Error("Validation is FAILED. CurrentProduct: " + purchase.TransactionId);
        }
    }
    void OnSucceeded(const store::LocalProduct& purchase, bool userInitiated) override {
        // ValidationFinished waits for the queue to empty, so with three purchases queued it is
        // not raised while others remain. It goes out before the purchase's own event, here and in
        // OnFailed.
        if (IsQueueEmpty()) {
            ValidationFinished().Raise();
        }
        // Widens the flow's record with the list entry. If the id is not listed, the
        // GMPurchaseProduct member keeps its defaults.
        LocalProduct local{purchase};
        if (const GMPurchaseProduct* product = _owner.FindProduct(purchase.IapProduct.Id)) {
            local.GMPurchaseProduct = *product;
        }
        PurchaseItemSuccessful().Raise(local, userInitiated);
    }
    void OnFailed(const IapProduct& product, PurchaseFailureReason reason, bool userInitiated) override {
        if (IsQueueEmpty()) {
            ValidationFinished().Raise();
        }
        const GMPurchaseProduct* listed = _owner.FindProduct(product.Id);
        PurchaseItemFailed().Raise(
            listed != nullptr ? *listed
                              : GMPurchaseProduct{.Id = product.Id, .Type = product.Type, .IsNoAds = product.IsNoAds},
            reason, userInitiated);
    }
    void OnRestoreUnsupported() override {
        _owner._log.Error(fmt::format("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                                      engine::EnumName(services::Platform::Current().kind)));
    }
    void OnRestored() override { RestorationFinished().Raise(); }

    ZanGMPurchaseController& _owner;
};

engine::Event<const Controller::GMPurchaseProduct&>& Controller::PurchaseItemStarted() {
    return Raised().purchaseItemStarted;
}
engine::Event<const Controller::LocalProduct&, bool>& Controller::PurchaseItemSuccessful() {
    return Raised().purchaseItemSuccessful;
}
engine::Event<const Controller::GMPurchaseProduct&, PurchaseFailureReason, bool>& Controller::PurchaseItemFailed() {
    return Raised().purchaseItemFailed;
}
engine::Event<>& Controller::RestorationStarted() {
    return Raised().restorationStarted;
}
engine::Event<>& Controller::RestorationFinished() {
    return Raised().restorationFinished;
}
engine::Event<>& Controller::ValidationStarted() {
    return Raised().validationStarted;
}
engine::Event<>& Controller::ValidationFinished() {
    return Raised().validationFinished;
}
engine::Event<>& Controller::StoreProductsListReceived() {
    return Raised().storeProductsListReceived;
}
engine::Event<services::InitializationFailureReason>& Controller::StoreProductsListReceiveFailed() {
    return Raised().storeProductsListReceiveFailed;
}

void Controller::GMPurchaseProduct::Describe(engine::Fields& fields) {
    fields.Required("id", Id);
    fields.Required("type", Type);
    fields.Optional("defaultPrice", DefaultPrice);
    fields.Optional("isNoAds", IsNoAds);
}

// _flow is declared before the product list and the log, so neither exists yet when Flow receives
// *this.
ZanGMPurchaseController::ZanGMPurchaseController() : _flow(std::make_unique<Flow>(*this)) {}

// Defined here because the header only declares Flow, and unique_ptr needs the complete type to
// delete it.
ZanGMPurchaseController::~ZanGMPurchaseController() = default;

void ZanGMPurchaseController::Describe(engine::Fields& fields) {
    fields.Required("products", _gmPurchaseProducts);
    fields.Optional("simulationMode", _simulationMode);
}

void ZanGMPurchaseController::OnAwake() {
    SetInstance(this);
    if (_flow->IsInitialized()) {
        return;
    }
    foundation::InternetConnectionController::DoAfterConnectionAvailable(
        engine::Bind(this, &ZanGMPurchaseController::SetUpStore));
}

// Copies the list into the flow's product type. The callback may run after this method has
// returned, so it captures the copy by value.
void ZanGMPurchaseController::SetUpStore() {
    std::vector<IapProduct> products;
    products.reserve(_gmPurchaseProducts.size());
    for (const GMPurchaseProduct& product : _gmPurchaseProducts) {
        products.push_back({.Id = product.Id, .Type = product.Type, .IsNoAds = product.IsNoAds});
    }
    gm_client::ZanGm::DoAfterInitialized(engine::Bind(this, [this, products] { _flow->InitializeStore(products); }));
}

// Linear search that returns the first match, or null. The pointer refers into _gmPurchaseProducts
// and is valid only while that vector is unchanged.
const ZanGMPurchaseController::GMPurchaseProduct* ZanGMPurchaseController::FindProduct(
    std::string_view productId) const {
    const auto found = std::ranges::find(_gmPurchaseProducts, productId, &GMPurchaseProduct::Id);
    return found != _gmPurchaseProducts.end() ? &*found : nullptr;
}

bool ZanGMPurchaseController::IsInitialized() const {
    return _flow->IsInitialized();
}

const services::StoreProduct* ZanGMPurchaseController::GetStoreProduct(std::string_view productId) const {
    return _flow->GetStoreProduct(productId);
}

std::string ZanGMPurchaseController::GetProductPrice(const std::string& productId) const {
    if (const services::StoreProduct* product = _flow->GetStoreProduct(productId)) {
        return product->metadata.localizedPrice.ToString();
    }
    const GMPurchaseProduct* listed = FindProduct(productId);
    return listed != nullptr ? listed->DefaultPrice : "";
}

// Ignores the call while another purchase is running. Both lookups must succeed: the store has to
// have delivered the product and the scene's list has to name it.
void ZanGMPurchaseController::BuyItem(const std::string& productId, std::optional<std::string> productName) {
    if (_flow->IsPurchasing()) {
        return;
    }
    // Begin comes before the checks, so each early exit that follows has to call Abandon to undo
    // it.
    _flow->Begin(std::move(productName));
    const services::StoreProduct* received = _flow->FindReceived(productId);
    const GMPurchaseProduct* listed = FindProduct(productId);
    // Nothing comes of these, so nothing that the store reports later counts as the player's.
    if (received == nullptr) {
        _log.Error(fmt::format("Product Type ({}) does not exist in IapProducts", productId));
        _flow->Abandon();
        return;
    }
    if (listed == nullptr) {
        _log.Error(fmt::format("Product ({}) is not in the purchase list", productId));
        _flow->Abandon();
        return;
    }
    const IapProduct product{.Id = listed->Id, .Type = listed->Type, .IsNoAds = listed->IsNoAds};
    if (_simulationMode == GMPurchaseSimulationMode::None) {
        // With the real store, the start event is raised only if the flow accepts the request; a
        // refusal raises nothing here.
        if (_flow->BuyProductWithId(product)) {
            PurchaseItemStarted().Raise(*listed);
        }
        return;
    }
    PurchaseItemStarted().Raise(*listed);
    const store::LocalProduct simulated = _flow->Simulate(product);
    // The mode is read when the timer fires, not when the purchase begins. Failed reports
    // PaymentDeclined, and anything else succeeds with the record made above.
    foundation::CoroutineController::DoAfterGivenTime(kSimulatedPurchaseSeconds, engine::Bind(this, [this, simulated] {
                                                          if (_simulationMode == GMPurchaseSimulationMode::Failed) {
                                                              _flow->Fail(PurchaseFailureReason::PaymentDeclined);
                                                          } else {
                                                              _flow->Succeed(simulated);
                                                          }
                                                      }));
}

void ZanGMPurchaseController::RestorePurchases() {
    if (!_flow->MayRestore()) {
        return;
    }
    // Raised before Restore(), so that listeners hear the start first even if the flow finishes
    // within the call.
    RestorationStarted().Raise();
    _flow->Restore();
}

void ZanGMPurchaseController::ValidateSubscription(const std::string& receipt) {
    // An empty optional means that validation failed. A date that does arrive is not stored.
    _flow->ValidateSubscriptionReceipt(receipt, [this](std::optional<std::int64_t> expireDate) {
        if (!expireDate) {
            _log.Error("Subscription Validation is FAILED!");
        }
    });
}

} // namespace quendrix::store
