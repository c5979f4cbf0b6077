#pragma once

#include <map>
#include <memory>

#include "foundation/singletons/singleton_behaviour.h"
#include "store/vip_items.h"

namespace quendrix::store {

/// The model behind the premium shop.
class PremiumShopController final : public foundation::SingletonBehaviour<PremiumShopController> {
public:
    void Describe(engine::Fields& fields) override;

    static void Initialize();
    /// The switch of all premium content: VIP items, special models, sets and the shop itself. It never goes off again.
    static bool IsInitialized();
    /// The catalogue that the remote settings choose; that of group 1 when they name none that exists.
    static const VipItems& GetVipItemGroup();

private:
    std::map<int, std::shared_ptr<const VipItems>> _vipItems;
};

} // namespace quendrix::store
