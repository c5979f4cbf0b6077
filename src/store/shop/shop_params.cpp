/*
 * Chooses between the two not-enough-coins popups by reading the game config when the params are
 * made, so a later change of the setting does not affect params that already exist.
 */
#include "store/shop/shop_params.h"

#include "player/config/game_config.h"

namespace quendrix::store {

using navigation::ContentTypes;

NotEnoughCoinsPopupParams::NotEnoughCoinsPopupParams(int price)
    : PopupParams(ABContentType(), navigation::NavigationType::Stack), Price(price) {}

const char* NotEnoughCoinsPopupParams::ABContentType() {
    return player::GameConfig::Instance().PSNotEnoughCoinsAlternative ? ContentTypes::AlternativeNotEnoughCoinsPopup
                                                                      : ContentTypes::NotEnoughCoinsPopup;
}

} // namespace quendrix::store
