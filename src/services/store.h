#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/values/decimal.h"

namespace quendrix::services {

enum class ProductKind { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unspecified,
};

/// A pending purchase is delivered again at every start, until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    engine::Decimal localizedPrice;
};

struct StoreProduct {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    /// Both are empty unless the record stands for a purchase.
    std::string receipt;
    std::string transactionId;
};

class StoreListener : public engine::Tracked {
public:
    /// With those of the products asked for that the store knows.
    virtual void OnInitialized(std::vector<StoreProduct> products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

/// The platform's store, which takes the player's money. It never answers inside the call that asks.
class Store {
public:
    virtual ~Store() = default;

    /// The listener takes the place of any earlier one.
    virtual void Initialize(engine::Ref<StoreListener> listener, std::vector<ProductDefinition> products) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& purchase) = 0;
    /// Delivers again what the player owns, then calls back.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> finished) = 0;
};

} // namespace quendrix::services
