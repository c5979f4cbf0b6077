#pragma once

#include <optional>
#include <vector>

#include "navigation/content/content_params.h"
#include "store/premium_products.h"

namespace quendrix::store {

/// Made by `PremiumShopController::GetParams`.
struct PremiumShopPopupParams : navigation::PopupParams {
    PremiumShopPopupParams() : PopupParams(navigation::ContentTypes::PremiumShopPopup) {}

    std::vector<PremiumProduct> CoinProducts;
    /// None when the player owns the pack on offer.
    std::optional<PremiumPurchaseProductPack> EquipmentPack;
};

/// For a price that the player's coins do not cover. It goes in front of the popups that wait.
struct NotEnoughCoinsPopupParams : navigation::PopupParams {
    explicit NotEnoughCoinsPopupParams(int price);

    /// The variant that the remote settings choose.
    static const char* ABContentType();

    int Price;
};

} // namespace quendrix::store
