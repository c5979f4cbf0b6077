/*
 * Declares the shop popup, whose state is renewed at each opening: Open stores the params and the
 * two coin baselines, ShowOffer derives the catalogue pack from the params, and the change
 * handlers work from these until Close.
 */
#pragma once

#include <vector>

#include "navigation/popups/popup_view.h"
#include "player/records/item_data.h"
#include "store/shop/shop_params.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::progression {
struct CustomizationItemData;
}

namespace quendrix::screens {
class DynamicCurrencyBehaviour;
}

namespace quendrix::store {

class PurchaseProductDisplayerElement;
struct VipPackData;

/// The shop: coin packs for money, one equipment pack on offer, and a coin counter that counts what the shop brings.
class PremiumShopPopup final : public navigation::PopupView {
public:
    void Describe(engine::Fields& fields) override;
    bool OpenPopup(const navigation::PopupParamsPtr& params) override;
    void Open(const navigation::PopupParamsPtr& params) override;
    void Close() override;

    void OnAttemptToBuyProduct(const std::string& productId);
    void OnAttemptToBuySpecialOffer();
    /// The first item of that kind in the pack on show; null when it has none.
    const progression::CustomizationItemData* GetPackCustomizationItem(player::CustomizationTypes kind) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowOffer();
    void OnCurrencyChanged();
    void OnOverlayOpened(const std::string& contentType);
    void OnPurchasedContentChanged();

    // The layout's places for coin packs, filled in order; places beyond the number of packs are
    // hidden.
    std::vector<engine::Ref<PurchaseProductDisplayerElement>> _coinProductDisplayers;
    engine::Ref<engine::Label> _valueTextUp;
    engine::Ref<engine::Label> _valueTextDown;
    engine::Ref<engine::Object> _packContainer;
    engine::Ref<engine::Label> _coinAmountText;
    engine::Ref<engine::Label> _specialOfferPriceText;
    engine::Ref<engine::Label> _bonusTextUp;
    engine::Ref<engine::Label> _bonusTextDown;
    engine::Ref<engine::Image> _ballImage;
    engine::Ref<engine::Image> _thumbnailImage;
    engine::Ref<engine::Object> _bottomBenefitContainer;
    engine::Ref<screens::DynamicCurrencyBehaviour> _currencyElement;
    engine::Ref<navigation::ButtonElement> _offerBuyButton;

    // Null until the first Open.
    std::shared_ptr<PremiumShopPopupParams> _params;
    // Not owned: it points into the catalogue group. ShowOffer sets it at each opening, even when
    // nothing is on offer.
    const VipPackData* _packRegional = nullptr;
    // The amount that the counter shows or is running towards. Despite its name it moves with each
    // change of the coins.
    float _initialPremiumDisplayCoins = 0;
    // The real coin amount at the last update, from which the next delta is taken.
    float _initialGameCurrencyAmount = 0;
};

} // namespace quendrix::store
