/*
 * Runs the shop popup from opening to closing: it takes the coin packs and the optional equipment
 * offer from its params, fills the layout with them, and passes buy taps on to the IAP controller
 * by product id. It uses no result from those calls; while open it listens to the coin amount, the
 * purchased content and the overlays that open, and updates the counter, the bottom benefit and
 * the offer from these. Open starts these subscriptions and Close ends them, whereas the taps are
 * wired once, in OnCreate. The counter runs on a displayed amount of its own, kept in the player
 * data, which moves by the change in the real amount.
 */
#include "store/shop/premium_shop_popup.h"

#include "ads/zan_ad_controller.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_item_data.h"
#include "screens/currency/currency_behaviour.h"
#include "store/extensions.h"
#include "store/premium_shop_controller.h"
#include "store/purchases/iap_controller.h"
#include "store/shop/shop_elements.h"
#include "store/shop/shop_texts.h"

namespace quendrix::store {
namespace {

using navigation::Nav;
using player::GameConfig;
using player::PlayerData;
using player::StatKeys;

/// The multiplier stands out from the line that it starts.
constexpr int kValueSize = 72;

} // namespace

void PremiumShopPopup::Describe(engine::Fields& fields) {
    PopupView::Describe(fields);
    fields.Required("coinProductDisplayers", _coinProductDisplayers);
    fields.Required("valueTextUp", _valueTextUp);
    fields.Required("valueTextDown", _valueTextDown);
    fields.Required("packContainer", _packContainer);
    fields.Required("coinAmountText", _coinAmountText);
    fields.Required("specialOfferPriceText", _specialOfferPriceText);
    fields.Required("bonusTextUp", _bonusTextUp);
    fields.Required("bonusTextDown", _bonusTextDown);
    fields.Required("ballImage", _ballImage);
    fields.Required("thumbnailImage", _thumbnailImage);
    fields.Required("bottomBenefitContainer", _bottomBenefitContainer);
    fields.Required("currencyElement", _currencyElement);
    fields.Required("offerBuyButton", _offerBuyButton);
}

void PremiumShopPopup::OnCreate() {
    for (const auto& displayer : _coinProductDisplayers) {
        displayer->AttemptToBuy().Subscribe(this, &PremiumShopPopup::OnAttemptToBuyProduct);
    }
    // The coin packs raise their event after their own delay, but this button is wired straight to
    // the popup, so the same 0.3 seconds are added here.
    _offerBuyButton->Clicked().Subscribe(this, [this] {
        foundation::CoroutineController::DoAfterGivenTime(
            kBuyClickDelay, engine::Bind(this, &PremiumShopPopup::OnAttemptToBuySpecialOffer));
    });
}

void PremiumShopPopup::OnDestroy() {
    for (const auto& displayer : _coinProductDisplayers) {
        // An entry may be null by the time the popup is destroyed, so each is tested before use.
        if (displayer) {
            displayer->AttemptToBuy().Unsubscribe(this, &PremiumShopPopup::OnAttemptToBuyProduct);
        }
    }
}

bool PremiumShopPopup::OpenPopup(const navigation::PopupParamsPtr& params) {
    ads::ZanAdController::Instance()->ToggleBannerVisibility(false);
    return PopupView::OpenPopup(params);
}

void PremiumShopPopup::Open(const navigation::PopupParamsPtr& params) {
    PopupView::Open(params);
    // Params of another type, or none at all, make the cast null. The controller's own params then
    // take their place, and ShowOffer and the loop below use _params without another test.
    _params = std::dynamic_pointer_cast<PremiumShopPopupParams>(params);
    if (!_params) {
        _params = PremiumShopController::Instance()->GetParams();
    }
    PlayerData& record = PlayerData::Instance();
    // Two baselines are taken together: what the counter shows and what the player really has.
    // They can differ, and OnCurrencyChanged applies only the growth of the second to the first.
    // Both must be set before the subscription below, as the handler computes its delta from them.
    _initialPremiumDisplayCoins = record.PremiumShopDisplayCoins();
    _currencyElement->SetCurrency(_initialPremiumDisplayCoins);
    _initialGameCurrencyAmount = record.CurrencyAmount();
    StatKeys::CurrencyAmount.Changed().Subscribe(this, &PremiumShopPopup::OnCurrencyChanged);
    Nav::Overlay()->Opened().Subscribe(this, &PremiumShopPopup::OnOverlayOpened);
    StatKeys::PurchasedContent.Changed().Subscribe(this, &PremiumShopPopup::OnPurchasedContentChanged);

    ShowOffer();
    // The text shows one less than the configured multiplier: a setting of 5 comes out as 5 - 1 =
    // 4.
    const std::string value =
        Extensions::FontSize(std::to_string(GameConfig::Instance().PSOfferMultiplier - 1), kValueSize);
    const engine::TextTable values{{"value", value}, {"mode", Extensions::FontSize("X", kValueSize)}};
    _valueTextUp->SetText(engine::Localization::Translate("PremiumShop/OfferValue1", values));
    _valueTextDown->SetText(engine::Localization::Translate("PremiumShop/OfferValue2", values));
    // There may be fewer packs than places for them; an empty place would sell nothing.
    for (std::size_t index = 0; index < _coinProductDisplayers.size(); ++index) {
        const bool shown = index < _params->CoinProducts.size();
        _coinProductDisplayers[index]->GetObject().SetActive(shown);
        if (shown) {
            _coinProductDisplayers[index]->Initialize(_params->CoinProducts[index]);
        }
    }
    // Called by hand once, because the subscription reports only changes and the benefit has to be
    // right from the start.
    OnPurchasedContentChanged();
}

// Draws on two sources: the coins and the price come from the product pack in the params, while
// the bonus, the ball and the thumbnail come from the catalogue pack in _packRegional.
void PremiumShopPopup::ShowOffer() {
    _packContainer->SetActive(_params->EquipmentPack.has_value());
    const VipItems& group = PremiumShopController::GetVipItemGroup();
    const PlayerData& record = PlayerData::Instance();
    const std::string offerId = _params->EquipmentPack ? _params->EquipmentPack->id : "";
    // The pack that the offer sells, which is not always the player's regional one.
    _packRegional = OfferedPack(offerId);
    // An id that leads to no catalogue pack falls back to the player's regional one, so
    // _packRegional is never null after this. OnOverlayOpened relies on that.
    if (_packRegional == nullptr) {
        _packRegional = &group.GetRegionalItem(record.PlayerRegion());
    }
    // With no offer the container is already hidden, so its texts and images can keep their old
    // contents.
    if (!_params->EquipmentPack) {
        return;
    }
    PremiumPurchaseProductPack& pack = *_params->EquipmentPack;
    const PremiumProduct* coins = pack.GetProduct(ProductTypes::Coin);
    // A pack without a coin product shows 0.
    _coinAmountText->SetText(engine::FormatN0(coins != nullptr ? coins->Metadata.amount : 0));
    const BonusTexts bonus = BonusTextsOf(*_packRegional);
    _bonusTextUp->SetText(bonus.up);
    _bonusTextDown->SetText(bonus.down);
    if (const progression::CustomizationItemData* ball = GetPackCustomizationItem(player::CustomizationTypes::Ball)) {
        _ballImage->SetSprite(ball->Icon.Get());
    }
    // A pack without a thumbnail leaves the picture that is already in the layout, as does one
    // without a ball above.
    if (const engine::SpritePtr thumbnail = _packRegional->Thumbnail.Get()) {
        _thumbnailImage->SetSprite(thumbnail);
    }
    _specialOfferPriceText->SetText(engine::FormatN2(pack.price));
}

void PremiumShopPopup::Close() {
    // A call while the popup is already closing returns at once, so neither the unsubscriptions
    // nor the base's Close are repeated.
    if (IsClosing()) {
        return;
    }
    StatKeys::CurrencyAmount.Changed().Unsubscribe(this, &PremiumShopPopup::OnCurrencyChanged);
    Nav::Overlay()->Opened().Unsubscribe(this, &PremiumShopPopup::OnOverlayOpened);
    StatKeys::PurchasedContent.Changed().Unsubscribe(this, &PremiumShopPopup::OnPurchasedContentChanged);
    PopupView::Close();
}

void PremiumShopPopup::OnAttemptToBuyProduct(const std::string& productId) {
    IapController::Instance().BuyItemIfAvailable(productId);
}

void PremiumShopPopup::OnAttemptToBuySpecialOffer() {
    // Runs a moment after the tap, so the offer is tested here and not when the button is pressed.
    if (_params && _params->EquipmentPack) {
        OnAttemptToBuyProduct(_params->EquipmentPack->id);
    }
}

const progression::CustomizationItemData* PremiumShopPopup::GetPackCustomizationItem(
    player::CustomizationTypes kind) const {
    if (_packRegional == nullptr) {
        return nullptr;
    }
    const auto found =
        std::ranges::find(_packRegional->Customizations, kind, &progression::CustomizationItemData::ItemType);
    return found != _packRegional->Customizations.end() ? *found : nullptr;
}

// Moves the counter by the change in real coins. With 500 shown and 520 owned, a rise to 620 gives
// a delta of 100: the counter runs from 500 to 600, 600 is stored as the displayed amount, and 620
// becomes the new real baseline. Spending gives a negative delta and moves the counter down in the
// same way.
void PremiumShopPopup::OnCurrencyChanged() {
    PlayerData& record = PlayerData::Instance();
    const float delta = record.CurrencyAmount() - _initialGameCurrencyAmount;
    _currencyElement->SetCurrency(_initialPremiumDisplayCoins);
    _currencyElement->UpdateCurrency(_initialPremiumDisplayCoins, _initialPremiumDisplayCoins + delta);
    // Both baselines move on after each change; otherwise the next delta would count this one
    // again.
    _initialPremiumDisplayCoins += delta;
    record.SetPremiumShopDisplayCoins(_initialPremiumDisplayCoins);
    _initialGameCurrencyAmount = record.CurrencyAmount();
}

void PremiumShopPopup::OnOverlayOpened(const std::string& contentType) {
    // Unlocked packs are looked up by the catalogue's PackId, not by the offer's store id. The
    // overlay also opens for other purchases, and then the offer stays until its pack is unlocked.
    if (contentType == navigation::InGameContentTypes::PurchaseSuccessOverlay && _params->EquipmentPack &&
        PlayerData::Instance().UnlockedPacks().Contains(_packRegional->PackId)) {
        _packContainer->SetActive(false);
    }
}

void PremiumShopPopup::OnPurchasedContentChanged() {
    _bottomBenefitContainer->SetActive(!PlayerData::Instance().PurchasedContent());
}

} // namespace quendrix::store
