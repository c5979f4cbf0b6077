/*
 * Controls when the way into the shop is visible, supplies the params that open it, and passes
 * restore requests to the IAP controller. The router button hides itself at creation, reads its
 * required level once the game controller is initialized, and listens for level changes only if
 * that level was not yet reached.
 */
#include "store/shop/shop_buttons.h"

#include "match/game_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "store/premium_shop_controller.h"
#include "store/purchases/iap_controller.h"
#include "store/shop/shop_params.h"

namespace quendrix::store {
namespace {

using player::PlayerData;
using player::StatKeys;

} // namespace

navigation::ContentParamsPtr PremiumShopParameterGetter::Get() {
    return PremiumShopController::Instance()->GetParams();
}

void PremiumShopRouterButtonBehaviour::Show(bool shown) {
    GetObject().SetActive(shown);
}

void PremiumShopRouterButtonBehaviour::OnCreate() {
    Show(false);
    match::GameController::Instance()->DoAfterInitialized(engine::Bind(this, [this] {
        blockedTillLevel = player::GameConfig::Instance().PSDisplayLevel;
        const bool reached = PlayerData::Instance().Level() >= blockedTillLevel;
        Show(PremiumShopController::IsInitialized() && reached);
        if (!reached) {
            StatKeys::Level.Changed().Subscribe(this, &PremiumShopRouterButtonBehaviour::OnLevelChanged);
        }
        _initialized = true;
    }));
}

void PremiumShopRouterButtonBehaviour::OnEnable() {
    // Before initialization blockedTillLevel is still 0, which would let every level from 0 up
    // pass, so enabling changes nothing until then.
    if (_initialized) {
        Show(PremiumShopController::IsInitialized() && PlayerData::Instance().Level() >= blockedTillLevel);
    }
}

void PremiumShopRouterButtonBehaviour::OnDestroy() {
    StatKeys::Level.Changed().Unsubscribe(this, &PremiumShopRouterButtonBehaviour::OnLevelChanged);
}

void PremiumShopRouterButtonBehaviour::OnLevelChanged() {
    // Both conditions must hold before the subscription is dropped. If the level is high enough
    // but the controller is not initialized, the button keeps listening and checks again at the
    // next level change.
    if (PremiumShopController::IsInitialized() && PlayerData::Instance().Level() >= blockedTillLevel) {
        StatKeys::Level.Changed().Unsubscribe(this, &PremiumShopRouterButtonBehaviour::OnLevelChanged);
        Show(true);
    }
}

void RestorePurchaseButtonElement::OnClick() {
    SelfDisablerButtonElement::OnClick();
    IapController::Instance().RestorePurchases();
}

} // namespace quendrix::store
