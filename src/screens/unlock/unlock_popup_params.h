#pragma once

#include "navigation/content/content_params.h"

namespace quendrix::progression {
struct CustomizationItemData;
}

namespace quendrix::screens {

/// Asks for the popup of a level-up without lootboxes: it shows an item, or else pays coins.
struct UnlockPopupParams : navigation::PopupParams {
    UnlockPopupParams(const progression::CustomizationItemData* item, float coinReward, int completedLevel)
        : PopupParams(navigation::ContentTypes::UnlockPopup),
          CustomizationItemData(item),
          CoinReward(coinReward),
          CompletedLevel(completedLevel) {}

    const progression::CustomizationItemData* CustomizationItemData;
    float CoinReward;
    int CompletedLevel;
};

} // namespace quendrix::screens
