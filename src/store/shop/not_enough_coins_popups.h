#pragma once

#include <optional>

#include "navigation/popups/popup_view.h"
#include "store/premium_products.h"
#include "store/shop/shop_params.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::ads {
class RewardedVideoButtonBehaviour;
enum class RewardedVideoResult;
} // namespace quendrix::ads

namespace quendrix::store {

struct LocalProduct;

/// For a price that the player's coins do not cover: a gift of coins for a video, a few times a day.
class NotEnoughCoinsPopup : public navigation::PopupView {
public:
    void Describe(engine::Fields& fields) override;
    void Open(const navigation::PopupParamsPtr& params) override;
    void Close() override;

    void OnRewardedVideoFinished(ads::RewardedVideoResult result);

protected:
    static int GiftAmount();
    void OfferGift();

    engine::Ref<ads::RewardedVideoButtonBehaviour> _rewardedVideoButton;
    engine::Ref<engine::Object> _rewardedCoinsContainer;
    engine::Ref<engine::Label> _getRewardedCoinsFirst;
    engine::Ref<engine::Label> _getRewardedCoinsSecond;
};

/// The same gift, beside the cheapest coin pack that covers the shortfall.
class AlternativeNotEnoughCoinsPopup final : public NotEnoughCoinsPopup {
public:
    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const NotEnoughCoinsPopupParams*>(&params) != nullptr;
    }
    void Open(const navigation::PopupParamsPtr& params) override;
    void Close() override;

    void OnBuyButtonClicked();

private:
    void OnCreate() override;
    void OnPurchaseSucceeded(const LocalProduct& product, bool userInitiated);
    void OnPurchaseFailed();
    void StopListening();

    engine::Ref<engine::Image> _coinImageView;
    engine::Ref<engine::Label> _coinAmountText;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<navigation::ButtonElement> _buyButton;
    std::optional<PremiumProduct> _product;
};

} // namespace quendrix::store
