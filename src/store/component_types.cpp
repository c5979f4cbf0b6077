#include "store/component_types.h"

#include "engine/scene/component_types.h"
#include "store/premium_shop_controller.h"
#include "store/shop/purchase_overlays.h"

namespace quendrix::store {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<PremiumShopController, PurchaseSuccessOverlay, PurchaseFailedOverlay>();
}

} // namespace quendrix::store
