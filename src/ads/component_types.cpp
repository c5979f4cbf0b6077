/*
 * Hands the advert module's component classes to the engine's ComponentTypes, in groups of
 * controllers, buttons and overlays. AddComponentTypes passes the types on and creates no object
 * of them.
 */
#include "ads/component_types.h"

#include "ads/analytics/zan_analytics_controller.h"
#include "ads/analytics/zan_gm_attribution_controller.h"
#include "ads/buttons/no_ads_button_behaviour.h"
#include "ads/buttons/rewarded_button_elements.h"
#include "ads/overlays/ads_not_ready_overlay.h"
#include "ads/overlays/consent_overlay.h"
#include "ads/overlays/idfa_authorization_overlay.h"
#include "ads/stadium_banners_controller.h"
#include "ads/zan_ad.h"
#include "ads/zan_ad_controller.h"
#include "engine/scene/component_types.h"

namespace quendrix::ads {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<ZanAd, ZanAdController, ZanAnalyticsController, ZanGMAttributionController, StadiumBannersController>();
    // Add takes the classes as template arguments, so a class that joins one of these lists needs
    // its header included above.
    types.Add<RewardedVideoButtonBehaviour, GameRewardedButtonElement, RewardedButtonWithFillElement,
              NetworkNotifierRewardedVideoButton, NoAdsButtonBehaviour, GameNoAdsBehaviour>();
    types.Add<AdsNotReadyOverlay, ConsentOverlay, IDFAAuthorizationOverlay>();
}

} // namespace quendrix::ads
