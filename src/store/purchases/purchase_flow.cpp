/*
 * Takes purchases from the store to the server and back. `ProcessPurchase` only queues a delivery;
 * a coroutine started by the first `OnInitialized` looks at the queue at intervals and sends one
 * purchase at a time to the server. `OnValidated` passes the answer to the hooks of the derived
 * class and, if there was a verdict, saves the game and confirms the purchase. The mark set by
 * `Begin` lasts until `Succeed`, `Fail` or `Abandon` clears it.
 */
#include "store/purchases/purchase_flow.h"

#include <algorithm>

#include "engine/core/state.h"
#include "engine/storage/save_file.h"
#include "engine/values/number_text.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/reporting/zan_gm_reporting.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/zan_gm.h"
#include "services/platform.h"
#include "stats/player_stats.h"

namespace quendrix::store {
namespace {

using foundation::CoroutineController;
using services::ProductKind;
using services::PurchaseProcessingResult;

// Seconds between two looks at the queue. With three purchases waiting, the third goes out two
// seconds after the first at the earliest.
constexpr double kValidationInterval = 1;

services::Store& Store() {
    return engine::Service<services::Store>();
}

/// A reply of the server, as opposed to a failure to reach it.
bool IsVerdict(const engine::Json& reply) {
    // The presence of the code is enough, whatever its value. Anything else counts as no answer,
    // and the purchase stays unconfirmed.
    return reply.IsObject() && reply.Find(gm_client::kReturnCodeKey) != nullptr;
}

/// Product ids are ASCII.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // Works on ASCII letters alone and so does not depend on the locale: 'Q' is 81, and 81 - 65 +
    // 97 = 113 is 'q'. Digits, dots and underscores pass unchanged.
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

} // namespace

const services::StoreProduct* PurchaseFlow::GetStoreProduct(std::string_view productId) const {
    // Only the requested id is lowered, so this finds products whose ids the store returned in
    // lower case.
    return FindReceived(LowerCase(productId));
}

const services::StoreProduct* PurchaseFlow::FindReceived(std::string_view productId) const {
    if (!_products) {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(*_products, [&](const services::StoreProduct& p) { return p.definition.id == productId; });
    // Points into `_products`, so it must not be kept across another `OnInitialized`, which
    // replaces the list.
    return found != _products->end() ? &*found : nullptr;
}

void PurchaseFlow::InitializeStore(const std::vector<IapProduct>& products) {
    std::vector<services::ProductDefinition> definitions;
    definitions.reserve(products.size());
    for (const IapProduct& product : products) {
        // The type is converted by its number, here and back again in `ProcessPurchase`, so the
        // two enumerations must keep the same values.
        definitions.push_back({.id = product.Id, .kind = static_cast<ProductKind>(product.Type)});
    }
    Store().Initialize(this, std::move(definitions));
}

void PurchaseFlow::OnInitialized(std::vector<services::StoreProduct> products) {
    _isValidationInProgress = false;
    _isPurchasing = false;
    // The queued purchases were answered with `Pending` and never confirmed, so the store still
    // has them and delivers them again.
    _waitingPurchaseProductsQueue.clear();
    // Must be read before the next line, which is what makes `IsInitialized` true. Otherwise the
    // loop would never start; without the check, a repeated initialisation would start a second
    // one.
    const bool wasInitialized = IsInitialized();
    _products = std::move(products);
    if (!wasInitialized) {
        CoroutineController::StartCoroutine(ValidationLoop(), "purchaseValidation" + std::to_string(Id()));
    }
}

void PurchaseFlow::Begin(std::optional<std::string> productName) {
    _userInitiated = true;
    _productName = std::move(productName);
}

bool PurchaseFlow::BuyProductWithId(const IapProduct& product) {
    // Set before the checks, so that a failure below names this product.
    _tempInappProduct = product;
    const services::StoreProduct* stored = FindReceived(product.Id);
    if (!IsInitialized() || stored == nullptr || !stored->availableToPurchase) {
        const auto reason =
            IsInitialized() ? PurchaseFailureReason::ProductUnavailable : PurchaseFailureReason::PurchasingUnavailable;
        // Clearing the mark first makes `OnFailed` receive false: the event is raised, but no
        // result overlay opens, as no loading overlay has been opened yet.
        Abandon();
        Fail(reason);
        return false;
    }
    // Set before the call, so that a store answering from within it finds the flag set and can
    // clear it.
    _isPurchasing = true;
    Store().InitiatePurchase(product.Id);
    return true;
}

LocalProduct PurchaseFlow::Simulate(const IapProduct& product) {
    _tempInappProduct = product;
    const services::StoreProduct* stored = FindReceived(product.Id);
    // A product that the store did not return gets a record with its id alone, and default values
    // for price and receipt.
    return MakeRecord(stored != nullptr ? *stored : services::StoreProduct{.definition = {.id = product.Id}}, product);
}

// `IsNewPayment` records the mark at the moment of delivery. The store's product is kept whole
// because `Confirm` has to hand it back later.
LocalProduct PurchaseFlow::MakeRecord(const services::StoreProduct& purchase, IapProduct product) const {
    return {.Definition = purchase.definition,
            .Metadata = purchase.metadata,
            .Receipt = purchase.receipt,
            .TransactionId = purchase.transactionId,
            .IsNewPayment = _userInitiated,
            .IapProduct = std::move(product),
            .PurchaseProduct = purchase};
}

services::PurchaseProcessingResult PurchaseFlow::ProcessPurchase(const services::StoreProduct& purchase) {
    // The store has answered, so the next purchase may start even while this one waits for the
    // server.
    _isPurchasing = false;
    std::optional<IapProduct> listed = FindListed(purchase.definition.id);
    if (!listed) {
        return PurchaseProcessingResult::Complete;
    }
    listed->Type = static_cast<player::ProductType>(purchase.definition.kind);
    // Without a receipt the server has nothing to judge, so the purchase ends here and is not
    // queued.
    if (purchase.receipt.empty() || !purchase.availableToPurchase) {
        Fail(PurchaseFailureReason::ProductUnavailable);
        return PurchaseProcessingResult::Complete;
    }
    _waitingPurchaseProductsQueue.push_back(MakeRecord(purchase, *listed));
    // Even a purchase that the player did not start here is finished at the store only once the game has kept what it
    // brought, so that one lost in a crash comes again.
    return PurchaseProcessingResult::Pending;
}

void PurchaseFlow::OnPurchaseFailed(const std::string& /*productId*/, PurchaseFailureReason reason) {
    Fail(reason);
}

engine::Routine PurchaseFlow::ValidationLoop() {
    while (true) {
        // The server answers later, so the flag is what keeps a second purchase from going out in
        // the meantime. `MayValidate` lets a derived class hold the queue back; the loop then
        // simply looks again next time.
        if (!_isValidationInProgress && !_waitingPurchaseProductsQueue.empty() && MayValidate()) {
            ValidateNext();
        }
        co_await engine::WaitForRealSeconds(kValidationInterval);
    }
}

void PurchaseFlow::ValidateNext() {
    _isValidationInProgress = true;
    _currentProduct = std::move(_waitingPurchaseProductsQueue.front());
    // The purchase leaves the queue before its answer comes, so an empty queue does not mean that
    // validation has ended; `IsValidationInProgress` tells that.
    _waitingPurchaseProductsQueue.pop_front();
    OnValidationStarted();
    gm_client::ZanGm::Reporting().Payment(
        {.isSubscription = _currentProduct->Definition.kind == ProductKind::Subscription,
         .receipt = _currentProduct->Receipt,
         .userInitiated = _userInitiated,
         .price = _currentProduct->Metadata.localizedPrice,
         .currency = _currentProduct->Metadata.isoCurrencyCode,
         .productName = _productName},
        engine::Bind(this, &PurchaseFlow::OnValidated));
}

void PurchaseFlow::OnValidated(bool accepted, const engine::Json& reply) {
    // The name belongs to one payment and must not be sent with the next.
    _productName.reset();
    const LocalProduct purchase = *_currentProduct;
    if (accepted) {
        // The order matters: the verdict sets the player's state, `Succeed` lets the listeners
        // grant the product, and only then does `Confirm` save both. Confirmed earlier, a purchase
        // could be finished at the store with its grant unsaved.
        OnVerdict(purchase, true, reply);
        Succeed(purchase);
        Confirm(purchase);
    } else if (IsVerdict(reply)) {
        OnVerdict(purchase, false, reply);
        Fail(PurchaseFailureReason::SignatureInvalid);
        // The server has judged it: the store need not bring it again.
        Confirm(purchase);
    } else {
        // Nobody has judged the receipt, so it must not be lost: it stays with the store, which brings it again at the
        // next start.
        Fail(PurchaseFailureReason::Unspecified);
    }
    // Only now, because `Fail` takes the product from it. Clearing the flag lets the loop send the
    // next purchase.
    _currentProduct.reset();
    _isValidationInProgress = false;
}

void PurchaseFlow::Confirm(const LocalProduct& purchase) {
    // Has to come before the commit, so that stats changed by the grant are part of what is
    // synced.
    stats::PlayerStats::SaveDirtyStats();
    if (!engine::SaveFile::CommitAndSync()) {
        // Told now, the store would forget a purchase whose grant may never reach the disk.
        return;
    }
    if (IsInitialized() && !purchase.PurchaseProduct.receipt.empty()) {
        Store().ConfirmPendingPurchase(purchase.PurchaseProduct);
    }
}

void PurchaseFlow::Succeed(const LocalProduct& purchase) {
    OnSucceeded(purchase, _userInitiated);
    // Cleared after the hook has received it, so that a later purchase which the store brings by
    // itself does not count as the player's.
    _userInitiated = false;
}

void PurchaseFlow::Fail(PurchaseFailureReason reason) {
    // A refusal by the store also ends here. Were the flag left set, `BuyItem` would ignore each
    // later request.
    _isPurchasing = false;
    const IapProduct product = _currentProduct ? _currentProduct->IapProduct : _tempInappProduct;
    OnFailed(product, reason, _userInitiated);
    _userInitiated = false;
}

// More than a query, since it can report a failure. True reserves nothing: the flag is set by
// `Restore`, which should follow directly.
bool PurchaseFlow::MayRestore() {
    if (_isRestoreInProgress || !IsInitialized()) {
        return false;
    }
    if (services::Platform::Current().kind != services::PlatformKind::IOS) {
        OnRestoreUnsupported();
        Fail(PurchaseFailureReason::ExistingPurchasePending);
        return false;
    }
    return true;
}

void PurchaseFlow::Restore() {
    _isRestoreInProgress = true;
    // The store's result is ignored on purpose of the flow: after a failed restore with nothing
    // queued the condition holds as well, so the flag is cleared and `OnRestored` runs.
    Store().RestoreTransactions(engine::Bind(this, [this](bool /*succeeded*/) {
        OnRestoreAnswered();
        CoroutineController::DoAfterCondition(
            this, [this] { return _waitingPurchaseProductsQueue.empty(); },
            [this] {
                // Cleared before the hook, so that a listener can already ask for another restore.
                _isRestoreInProgress = false;
                OnRestored();
            });
    }));
}

// Bypasses the queue: there is no purchase record, no success or failure event, and nothing to
// confirm at the store.
void PurchaseFlow::ValidateSubscriptionReceipt(std::string receipt, SubscriptionCallback callback) {
    gm_client::ZanGm::Reporting().Payment(
        {.isSubscription = true, .receipt = std::move(receipt)},
        engine::Bind(this, [callback = std::move(callback)](bool accepted, const engine::Json& reply) {
            if (accepted) {
                callback(ExpireDateOf(reply));
            } else if (IsVerdict(reply)) {
                // Only a real refusal reports none. If the server could not be reached the
                // callback stays silent, so a lost connection does not end a subscription.
                callback(std::nullopt);
            }
        }));
}

std::int64_t PurchaseFlow::ExpireDateOf(const engine::Json& reply) {
    const engine::Json* date = gm_client::FindValue(reply, "ExpireDate");
    if (date == nullptr) {
        return 0;
    }
    // A date that cannot be read as a whole number gives 0, the same as a missing one.
    return engine::ParseInteger<std::int64_t>(date->ToPlainText()).value_or(0);
}

} // namespace quendrix::store
