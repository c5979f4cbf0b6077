/*
 * Runs the button that sells the removal of adverts, from its visibility to its purchase. OnCreate
 * ties visibility to the advert and VIP stats and installs a click handler; OnClick checks the
 * connection and then runs that handler. GameNoAdsBehaviour swaps in a handler that waits a moment
 * before buying.
 */
#include "ads/buttons/no_ads_button_behaviour.h"

#include "ads/buttons/rewarded_button_elements.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/kiv_player_data.h"
#include "store/purchases/iap_controller.h"

namespace quendrix::ads {

using player::KivPlayerData;
using player::StatKeys;

void NoAdsButtonBehaviour::OnCreate() {
    StatKeys::IsAdsActive.Changed().Subscribe(this, &NoAdsButtonBehaviour::OnAdStateChanged);
    StatKeys::IsVip.Changed().Subscribe(this, &NoAdsButtonBehaviour::OnAdStateChanged);
    // An object without a click action gets no subscription; OnClick is public and can still be
    // called directly.
    if (engine::Event<>* clicked = navigation::FindClickAction(GetObject())) {
        clicked->Subscribe(this, &NoAdsButtonBehaviour::OnClick);
    }
    _onClickHandler = &DefaultClickHandler;
    // The starter pack removes adverts too, and takes this button's place.
    GetObject().SetActive(KivPlayerData::IsAdsActive() && !player::GameConfig::Instance().SpEnabled);
}

void NoAdsButtonBehaviour::OnAdStateChanged() {
    GetObject().SetActive(KivPlayerData::IsAdsActive());
}

void NoAdsButtonBehaviour::OnClick() {
    // Checked before the handler, so a replaced handler need not deal with a missing connection.
    if (!foundation::InternetConnectionController::HasConnection()) {
        navigation::Nav::Overlay()->Open(navigation::InGameContentTypes::NoInternetOverlay);
    } else if (_onClickHandler) {
        _onClickHandler();
    }
}

void NoAdsButtonBehaviour::DefaultClickHandler() {
    store::IapController::Instance().BuyItem(kProductId);
}

void GameNoAdsBehaviour::OnCreate() {
    // Must come first: the base installs DefaultClickHandler and would overwrite a handler set
    // earlier.
    NoAdsButtonBehaviour::OnCreate();
    // The purchase follows 0.3 seconds after the tap. The lambda captures nothing, so it does not
    // depend on this button still existing by then.
    SetOnClickHandler(
        [] { foundation::CoroutineController::DoAfterGivenTime(kOfferClickDelay, &DefaultClickHandler); });
}

} // namespace quendrix::ads
