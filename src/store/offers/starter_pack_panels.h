#pragma once

#include <map>

#include "engine/values/time_span.h"
#include "navigation/panels/panel_view.h"
#include "player/records/item_data.h"

namespace quendrix::engine {
class Button;
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::progression {
struct CustomizationItemData;
}

namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::services {
struct StoreProduct;
}

namespace quendrix::store {

struct VipPackData;

/// Until the one offer that every panel and button counts down to ends. One that has run out starts again.
engine::TimeSpan StarterPackRemainingTime();

/// A one-time offer with a countdown, a price and a crossed-out full price. This one is the remove-ads starter pack;
/// the pack panels below show a VIP pack on the menu character.
class StarterPackPanel : public navigation::PanelView {
public:
    void Describe(engine::Fields& fields) override;
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;

    engine::Ref<engine::Label> RemainingTimeText() const { return _remainingTimeText; }
    void SetRemainingTimeText(engine::Ref<engine::Label> text) { _remainingTimeText = std::move(text); }

    virtual void OnBuyButtonClicked();

protected:
    /// The store's price when it names one, else the fallback; the full price is that times the multiplier.
    void SetProductPrices(const services::StoreProduct* product, float defaultOfferPrice, int offerMultiplier);
    void RefreshCountdown();

    engine::Ref<engine::Label> _coinAmountText;

private:
    void OnCreate() override;
    void OnUpdate() override { RefreshCountdown(); }
    void OnOverlayOpened(const std::string& contentType);
    void OnOverlayClosed(const std::string& contentType);
    bool ListensForItsPurchase() const;

    engine::Ref<engine::Label> _limitiedOfferText;
    engine::Ref<engine::Label> _remainingTimeText;
    engine::Ref<engine::Label> _valueTextUp;
    engine::Ref<engine::Label> _valueTextDown;
    engine::Ref<engine::Label> _originalCostText;
    engine::Ref<engine::Label> _buyButtonText;
    engine::Ref<navigation::ButtonElement> _buyButton;
    engine::Ref<engine::Button> _closeButton;
};

/// Shows a VIP pack on the menu character, in one of several looks that the remote settings choose.
class PackPanel : public StarterPackPanel {
public:
    struct Style {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::Object> StyleObject;
        engine::Ref<engine::Label> RemainingTimeText;
    };

    void Describe(engine::Fields& fields) override;
    void Open(const navigation::PanelParamsPtr& params) override;
    void OnBuyButtonClicked() override;

    /// A number without a style changes nothing.
    void SetStyle(int style);
    /// The pack's first item of that kind; null when it has none.
    const progression::CustomizationItemData* GetPackCustomizationItem(player::CustomizationTypes kind) const;
    const VipPackData* Pack() const { return _pack; }

protected:
    struct Offer {
        const VipPackData* pack;
        const char* productId;
        float fallbackPrice;
    };
    virtual Offer Offered() const = 0;

private:
    void DressMenuCharacter() const;

    engine::Ref<engine::Label> _bonusTextUp;
    engine::Ref<engine::Label> _bonusTextDown;
    engine::Ref<engine::Image> _ballImage;
    engine::Ref<engine::Image> _bgImage;
    std::map<int, Style> _styles;
    const VipPackData* _pack = nullptr;
    const Style* _activeStyle = nullptr;
    std::string _productId;
};

/// The player's regional pack.
class PSStarterPackPanel final : public PackPanel {
    Offer Offered() const override;
};
class PSHalloweenPackPanel final : public PackPanel {
    Offer Offered() const override;
};
class PSSantaPackPanel final : public PackPanel {
    Offer Offered() const override;
};

} // namespace quendrix::store
