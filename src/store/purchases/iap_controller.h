#pragma once

#include "engine/core/event.h"
#include "foundation/singletons/singleton.h"
#include "foundation/zan_log.h"
#include "store/purchases/purchase_flow.h"

namespace quendrix::store {

/// The game's only way to purchases with real money. It shows their overlays, and ends the adverts of a player who has
/// paid; everything else that a product brings is granted by the listeners of `PurchaseItemSuccessful`.
class IapController final : public PurchaseFlow, public foundation::Singleton<IapController> {
public:
    using IapProduct = store::IapProduct;
    using LocalProduct = store::LocalProduct;

    enum class IaPSimulationMode { Success, Failed };

    /// The flag of these events tells whether the player started the purchase in this run. What a listener of the
    /// success grants at once is saved before the store is told; it may still hear of one transaction twice.
    static engine::Event<const IapProduct&>& PurchaseItemStarted();
    static engine::Event<const LocalProduct&, bool>& PurchaseItemSuccessful();
    static engine::Event<const IapProduct&, PurchaseFailureReason, bool>& PurchaseItemFailed();
    static engine::Event<const services::ProductMetadata&, bool>& SubscriptionStarted();
    static engine::Event<>& RestorationStarted();
    static engine::Event<>& RestorationFinished();
    static engine::Event<>& StoreProductsListReceived();
    static engine::Event<services::InitializationFailureReason>& StoreProductsListReceiveFailed();

    /// Sets the store up as soon as there is a connection. A failure is final for this run.
    void Initialize();
    void InitializeBuilder();
    bool InitializedAndAvailable() const;
    bool InitializationFailed() const { return _initializationFailureReason.has_value(); }
    std::optional<services::InitializationFailureReason> InitializationFailureReason() const {
        return _initializationFailureReason;
    }

    /// Does nothing while a purchase is with the store, or for a product that the store did not return.
    void BuyItem(const std::string& productId, std::optional<std::string> productName = {});
    /// `BuyItem` when `InitializedAndAvailable`; else it says that there is no connection, and returns false.
    bool BuyItemIfAvailable(const std::string& productId);
    void RestorePurchases();
    /// Renews or ends the player's VIP state, as the server judges the receipt.
    void ValidateSubscription(const std::string& receipt);

    /// The store's price of a product, or else the fallback.
    double PriceOf(std::string_view productId, float fallback) const;

    /// For debugging: purchases end at once, and reach neither the store nor the server.
    void EnableSimulation(bool enabled) { _simulate = enabled; }
    bool SimulationActive() const { return _simulate; }
    void SetSimulationMode(IaPSimulationMode mode) { _simulationMode = mode; }
    IaPSimulationMode CurrentSimulationMode() const { return _simulationMode; }

    void OnInitialized(std::vector<services::StoreProduct> products) override;
    void OnInitializeFailed(services::InitializationFailureReason reason, const std::string& message) override;
    void OnInitializeFailed(services::InitializationFailureReason reason) override;

private:
    std::optional<IapProduct> FindListed(const std::string& productId) const override;
    void OnVerdict(const LocalProduct& purchase, bool accepted, const engine::Json& reply) override;
    void OnSucceeded(const LocalProduct& purchase, bool userInitiated) override;
    void OnFailed(const IapProduct& product, PurchaseFailureReason reason, bool userInitiated) override;
    void OnRestoreAnswered() override;
    void OnRestored() override;

    std::optional<services::InitializationFailureReason> _initializationFailureReason;
    /// Waiting for a connection.
    bool _initializing = false;
    bool _simulate = false;
    IaPSimulationMode _simulationMode = IaPSimulationMode::Success;
    foundation::ZanLog _log{"IapController", foundation::DebugLevels::Info};
};

} // namespace quendrix::store
