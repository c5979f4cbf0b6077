#include "store/component_types.h"

#include "engine/scene/component_types.h"
#include "store/premium_shop_controller.h"

namespace quendrix::store {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<PremiumShopController>();
}

} // namespace quendrix::store
