#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "store/premium_products.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::screens {
class RewardIncrementBehaviour;
}

namespace quendrix::store {

/// How long after a tap a buy button acts, in real seconds: long enough to see the button sink.
inline constexpr float kBuyClickDelay = 0.3F;

/// Shows one product of the shop: its picture and, for coins, their amount.
class ProductDisplayerElement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void Initialize(const PremiumProduct& product);
    const PremiumProduct& Product() const { return _product; }

protected:
    PremiumProduct _product;

private:
    bool _changeSprite = true;
    engine::Ref<engine::Image> _productImage;
    engine::Ref<screens::RewardIncrementBehaviour> _coinAmountDisplayer;
};

/// A coin pack with its price and a buy button, which asks the shop by the pack's store id.
class PurchaseProductDisplayerElement final : public ProductDisplayerElement {
public:
    engine::Event<const std::string&>& AttemptToBuy() { return _attemptToBuy; }

    void Describe(engine::Fields& fields) override;
    void Initialize(const PremiumProduct& product) override;
    void OnBuyButtonClicked();

private:
    void OnCreate() override;

    engine::Ref<engine::Label> _priceText;
    engine::Ref<navigation::ButtonElement> _buyButton;
    engine::Event<const std::string&> _attemptToBuy;
};

/// An equipment pack with its price and its products, for layouts that sell one.
class ProductPackDisplayerElement final : public engine::Component {
public:
    engine::Event<const std::string&>& AttemptToBuy() { return _attemptToBuy; }

    void Describe(engine::Fields& fields) override;
    void Initialize(const PremiumPurchaseProductPack& pack);
    void OnBuyButtonClicked();

private:
    void OnCreate() override;

    engine::Ref<engine::Label> _priceText;
    std::vector<engine::Ref<ProductDisplayerElement>> _productDisplayers;
    engine::Ref<navigation::ButtonElement> _buyButton;
    PremiumPurchaseProductPack _pack;
    engine::Event<const std::string&> _attemptToBuy;
};

/// A buy button for one product record.
class IapProductElement final : public engine::Component {
public:
    engine::Event<IapProductElement&>& AttemptToBuy() { return _attemptToBuy; }

    void Describe(engine::Fields& fields) override;
    void Initialize(const PremiumPurchaseProductMetadata& product) { _product = product; }
    const PremiumPurchaseProductMetadata& Product() const { return _product; }
    void OnBuyButtonClicked();

private:
    void OnCreate() override;

    engine::Ref<navigation::ButtonElement> _buyButton;
    PremiumPurchaseProductMetadata _product;
    engine::Event<IapProductElement&> _attemptToBuy;
};

/// The shop's price of a product: the store's, or else the fallback. Written "0.99" in every language.
std::string PriceText(std::string_view productId, float fallback);

} // namespace quendrix::store
