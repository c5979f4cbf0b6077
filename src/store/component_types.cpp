/*
 * Registers the store's component classes with the engine's type registry, in batches of related
 * classes. The classes are template arguments, so one added to a list also needs its header
 * included here. The function takes the registry by reference, which lets its own header get by
 * with a forward declaration.
 */
#include "store/component_types.h"

#include "engine/scene/component_types.h"
#include "store/offers/starter_pack_buttons.h"
#include "store/offers/starter_pack_panels.h"
#include "store/premium_shop_controller.h"
#include "store/purchases/zan_gm_purchase_controller.h"
#include "store/shop/hourly_reward_elements.h"
#include "store/shop/not_enough_coins_popups.h"
#include "store/shop/premium_shop_popup.h"
#include "store/shop/purchase_overlays.h"
#include "store/shop/shop_buttons.h"
#include "store/shop/shop_elements.h"

namespace quendrix::store {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<PremiumShopController, PurchaseSuccessOverlay, PurchaseFailedOverlay, ZanGMPurchaseController>();
    types.Add<PremiumShopPopup, NotEnoughCoinsPopup, AlternativeNotEnoughCoinsPopup>();
    types.Add<ProductDisplayerElement, PurchaseProductDisplayerElement, ProductPackDisplayerElement,
              IapProductElement>();
    types.Add<HourlyRewardElement, HourlyRewardRemainingTimeElement, PremiumShopNotificationElement>();
    types.Add<PremiumShopParameterGetter, PremiumShopRouterButtonBehaviour, RestorePurchaseButtonElement>();
    types.Add<StarterPackPanel, PSStarterPackPanel, PSHalloweenPackPanel, PSSantaPackPanel>();
    // The seasonal buttons are classes of their own, with their own condition, pack and panel, so
    // each is listed beside the general one.
    types.Add<StarterPackButtonElement, StarterPackHalloweenButtonElement, StarterPackSantaButtonElement>();
}

} // namespace quendrix::store
