#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/values/date_time.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "store/premium_products.h"
#include "store/vip_items.h"

namespace quendrix::store {

struct LocalProduct;
struct PremiumShopPopupParams;

/// The model behind the premium shop: the coin packs of the remote settings, the pack on offer, what a validated
/// purchase grants, and the state of the hourly reward.
class PremiumShopController final : public foundation::SingletonBehaviour<PremiumShopController> {
public:
    /// Whether the hourly reward can be claimed.
    static engine::Event<bool>& RewardActiveStatusChanged();
    static engine::Event<const VipPackData&>& PackBought();

    void Describe(engine::Fields& fields) override;

    /// Once, from the main initialisation; it turns premium content on.
    static void Initialize();
    /// The switch of all premium content: VIP items, special models, sets and the shop itself. It never goes off again.
    static bool IsInitialized();
    /// The catalogue that the remote settings choose; that of group 1 when they name none that exists.
    static const VipItems& GetVipItemGroup();

    /// What the shop shows when it opens now.
    std::shared_ptr<PremiumShopPopupParams> GetParams();
    /// In shop order.
    std::vector<PremiumProduct> GetCoinProducts() const;
    /// The first pack that brings at least that many coins, or else the largest.
    std::optional<PremiumProduct> GetNextCoinProductForCoinAmount(int coinAmount) const;
    const PremiumPurchaseProductMetadata* GetProduct(
        const std::function<bool(const PremiumPurchaseProductMetadata&)>& predicate) const;
    PremiumPurchaseProductPack GetEquipmentProductPack(const VipPackData& pack) const;
    static PremiumPurchaseProductPackMetadata GetEquipmentPackMetaData(const VipPackData& pack);
    /// None when the player owns the pack; else the pack sold under the offer's store id, at the offer's price.
    static std::optional<PremiumPurchaseProductPack> ValidateAndWrapAsOffer(PremiumPurchaseProductPack pack,
                                                                            const std::string& offerType);
    /// Null, with an error logged, for an unknown type.
    engine::SpritePtr GetProductSprite(std::string_view type, std::string_view id) const;
    engine::SpritePtr GetCoinProductSprite(std::string_view id) const;

    static void GiveProduct(const PremiumProductMetadata& product);
    static void GiveProductPack(const PremiumProductPackMetadata& pack);

    /// When the hourly reward can next be claimed.
    static engine::DateTime EndDate();
    bool IsRewardActive() const { return _isRewardActive; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetUp();
    void OnRewardEndDateChanged();
    void OnProductPurchased(const LocalProduct& product, bool userInitiated);
    void GrantOffer(const VipPackData& pack);
    void UsePack(const VipPackData& pack);

    std::map<int, std::shared_ptr<const VipItems>> _vipItems;
    std::map<std::string, engine::Deferred<engine::SpritePtr>> _currencySprites;
    PremiumPurchaseProductContainer _products;
    std::shared_ptr<PremiumShopPopupParams> _params;
    std::deque<std::function<void()>> _nonSessionOperations;
    bool _isRewardActive = true;
};

} // namespace quendrix::store
