#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "foundation/zan_log.h"
#include "store/purchases/purchase_flow.h"

namespace quendrix::store {

/// The in-house package's purchase controller: the same way of a purchase as `IapController`, from a product list of
/// its own, with no overlays and no effects of its own. Its events are what others hear. While the store has one
/// listener at a time, the game's scene holds only `IapController`'s flow.
class ZanGMPurchaseController final : public foundation::utility::SingletonBehaviour<ZanGMPurchaseController> {
public:
    struct GMPurchaseProduct {
        void Describe(engine::Fields& fields);

        std::string Id;
        player::ProductType Type = player::ProductType::Consumable;
        /// Shown when the store names no price.
        std::string DefaultPrice;
        bool IsNoAds = false;
    };

    struct LocalProduct : store::LocalProduct {
        ZanGMPurchaseController::GMPurchaseProduct GMPurchaseProduct;
    };

    enum class GMPurchaseSimulationMode { None, Failed, Success };

    static engine::Event<const GMPurchaseProduct&>& PurchaseItemStarted();
    static engine::Event<const LocalProduct&, bool>& PurchaseItemSuccessful();
    static engine::Event<const GMPurchaseProduct&, PurchaseFailureReason, bool>& PurchaseItemFailed();
    static engine::Event<>& RestorationStarted();
    static engine::Event<>& RestorationFinished();
    static engine::Event<>& ValidationStarted();
    static engine::Event<>& ValidationFinished();
    static engine::Event<>& StoreProductsListReceived();
    static engine::Event<services::InitializationFailureReason>& StoreProductsListReceiveFailed();

    ZanGMPurchaseController();
    ~ZanGMPurchaseController() override;

    void Describe(engine::Fields& fields) override;

    void BuyItem(const std::string& productId, std::optional<std::string> productName = {});
    void RestorePurchases();
    /// Learns nothing that it keeps: the in-house package leaves the player's state to others.
    void ValidateSubscription(const std::string& receipt);
    bool IsInitialized() const;
    const services::StoreProduct* GetStoreProduct(std::string_view productId) const;
    /// The store's price, or else the list's.
    std::string GetProductPrice(const std::string& productId) const;
    /// The mode is the scene's.
    void ChangeSimulationMode(GMPurchaseSimulationMode /*mode*/) {}

protected:
    void OnAwake() override;

private:
    class Flow;

    const GMPurchaseProduct* FindProduct(std::string_view productId) const;
    void SetUpStore();

    std::unique_ptr<Flow> _flow;
    std::vector<GMPurchaseProduct> _gmPurchaseProducts;
    GMPurchaseSimulationMode _simulationMode = GMPurchaseSimulationMode::None;
    foundation::ZanLog _log{"ZanGMPurchaseController", foundation::DebugLevels::Debug};
};

} // namespace quendrix::store
