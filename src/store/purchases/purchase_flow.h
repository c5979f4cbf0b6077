#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "player/config/iap_products.h"
#include "services/store.h"

namespace quendrix::engine {
class Json;
}

namespace quendrix::store {

using player::IapProduct;
using services::PurchaseFailureReason;

/// A purchase that the store has delivered.
struct LocalProduct {
    services::ProductDefinition Definition;
    services::ProductMetadata Metadata;
    std::string Receipt;
    std::string TransactionId;
    /// The player had started a purchase when this one arrived.
    bool IsNewPayment = false;
    player::IapProduct IapProduct;
    services::StoreProduct PurchaseProduct;
};

/// The way of a purchase, which both purchase controllers share: to the store, into a queue, past the server one at a
/// time, to the game, into the save file, and only then back to the store as finished. Until that last step the store
/// delivers it again at every start, so a purchase can arrive twice but cannot be lost.
class PurchaseFlow : public services::StoreListener {
public:
    bool IsInitialized() const { return _products.has_value(); }
    /// A purchase is with the store, whose answer has not come.
    bool IsPurchasing() const { return _isPurchasing; }
    /// The id may be in any case. Null before initialisation, and for a product that the store did not return.
    const services::StoreProduct* GetStoreProduct(std::string_view productId) const;

    void OnInitialized(std::vector<services::StoreProduct> products) override;
    services::PurchaseProcessingResult ProcessPurchase(const services::StoreProduct& purchase) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;

protected:
    /// `expireDate` is in ticks; there is none when the server has refused the receipt.
    using SubscriptionCallback = std::function<void(std::optional<std::int64_t> expireDate)>;

    void InitializeStore(const std::vector<IapProduct>& products);
    /// By its exact id.
    const services::StoreProduct* FindReceived(std::string_view productId) const;

    /// Notes that the player has asked for a purchase. It ends in `Succeed`, `Fail` or `Abandon`.
    void Begin(std::optional<std::string> productName);
    void Abandon() { _userInitiated = false; }
    bool UserInitiated() const { return _userInitiated; }
    /// False, with the failure reported, when the store cannot sell the product.
    bool BuyProductWithId(const IapProduct& product);
    /// The record of a purchase for which the store is never asked.
    LocalProduct Simulate(const IapProduct& product);
    void Succeed(const LocalProduct& purchase);
    /// For the purchase under validation, or else the one last started.
    void Fail(PurchaseFailureReason reason);

    bool IsQueueEmpty() const { return _waitingPurchaseProductsQueue.empty(); }
    bool IsValidationInProgress() const { return _isValidationInProgress; }
    /// False when the store is not initialised or a restore is under way; also, with the failure reported, on a
    /// platform whose store does not restore on demand.
    bool MayRestore();
    void Restore();

    /// The callback is not called when the server gives no verdict.
    void ValidateSubscriptionReceipt(std::string receipt, SubscriptionCallback callback);
    /// Of a reply that accepts a subscription; 0 when it names no date.
    static std::int64_t ExpireDateOf(const engine::Json& reply);

private:
    /// None for a product that is not on sale.
    virtual std::optional<IapProduct> FindListed(const std::string& productId) const = 0;
    /// Whether the next purchase of the queue may go to the server now.
    virtual bool MayValidate() const { return true; }
    virtual void OnValidationStarted() {}
    /// The server's verdict, before it is reported.
    virtual void OnVerdict(const LocalProduct& purchase, bool accepted, const engine::Json& reply) = 0;
    virtual void OnSucceeded(const LocalProduct& purchase, bool userInitiated) = 0;
    virtual void OnFailed(const IapProduct& product, PurchaseFailureReason reason, bool userInitiated) = 0;
    virtual void OnRestoreUnsupported() {}
    virtual void OnRestoreAnswered() {}
    virtual void OnRestored() = 0;

    LocalProduct MakeRecord(const services::StoreProduct& purchase, IapProduct product) const;
    engine::Routine ValidationLoop();
    void ValidateNext();
    void OnValidated(bool accepted, const engine::Json& reply);
    /// Once the save file holds what the purchase brought: until then the store must deliver it again.
    void Confirm(const LocalProduct& purchase);

    std::optional<std::vector<services::StoreProduct>> _products;
    std::deque<LocalProduct> _waitingPurchaseProductsQueue;
    /// The purchase under validation.
    std::optional<LocalProduct> _currentProduct;
    /// The purchase last started.
    IapProduct _tempInappProduct;
    std::optional<std::string> _productName;
    bool _isPurchasing = false;
    bool _isValidationInProgress = false;
    bool _isRestoreInProgress = false;
    bool _userInitiated = false;
};

} // namespace quendrix::store
