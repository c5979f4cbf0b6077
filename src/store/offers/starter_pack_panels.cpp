/*
 * Runs the limited-time offer panels. Opening one fills in its texts and countdown, the buy button
 * asks `IapController` for a product after a delay, and the result comes back through the overlay
 * events: the success overlay's opening can pay the coins, and its closing closes the panel. The
 * pack panels reuse this flow and add a style, prices and a dressed menu character, with each
 * subclass naming its pack, product and fallback price in `Offered`. The countdown rests on one
 * end time in the player record, which the panels share.
 */
#include "store/offers/starter_pack_panels.h"

#include "ads/zan_ad_controller.h"
#include "characters/body/player_body_behaviour.h"
#include "characters/character_behaviour.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "foundation/time/time_utility.h"
#include "match/flow/panel_chains.h"
#include "match/scene_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/config/iap_products.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "store/extensions.h"
#include "store/premium_shop_controller.h"
#include "store/purchases/iap_controller.h"
#include "store/shop/shop_elements.h"
#include "store/shop/shop_texts.h"

namespace quendrix::store {
namespace {

using engine::DateTime;
using engine::Localization;
using navigation::InGameContentTypes;
using navigation::Nav;
using player::GameConfig;
using player::PlayerData;
using Ids = player::IapProductTypes;

/// The multiplier stands out from the line that it starts.
constexpr int kValueSize = 72;

} // namespace

// Reading the time can also write it: once the stored end has passed, a new one is set
// `SpCooldown` minutes from now. With `SpCooldown` at 60 and an end five minutes ago, the result
// is about an hour, and later calls count down from there. `SpCooldown` has to be positive for a
// restarted offer to have time left.
engine::TimeSpan StarterPackRemainingTime() {
    PlayerData& record = PlayerData::Instance();
    engine::TimeSpan remaining = record.StarterPackOfferExpireTime() - DateTime::UtcNow();
    if (remaining < engine::TimeSpan()) {
        record.SetStarterPackOfferExpireTime(DateTime::UtcNow().AddMinutes(GameConfig::Instance().SpCooldown));
        remaining = record.StarterPackOfferExpireTime() - DateTime::UtcNow();
    }
    return remaining;
}

void StarterPackPanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("limitedOfferText", _limitiedOfferText);
    fields.Required("remainingTimeText", _remainingTimeText);
    fields.Required("coinAmountText", _coinAmountText);
    fields.Required("valueTextUp", _valueTextUp);
    fields.Required("valueTextDown", _valueTextDown);
    // The price labels are optional because the remove-ads panel does not fill them; the pack
    // panels do, through `SetProductPrices`.
    fields.Optional("originalCostText", _originalCostText);
    fields.Optional("buyButtonText", _buyButtonText);
    fields.Required("buyButton", _buyButton);
    fields.Required("closeButton", _closeButton);
}

void StarterPackPanel::OnCreate() {
    _buyButton->Clicked().Subscribe(this, &StarterPackPanel::OnBuyButtonClicked);
    _closeButton->Clicked().Subscribe(this, [this] { ClosePanel(); });
}

// Decides who pays. An initialized premium shop hears of purchases itself and grants the pack
// offers' coins and items, so a panel that listened as well would add `StarterPackCoin` on top.
bool StarterPackPanel::ListensForItsPurchase() const {
    return GameConfig::Instance().SpEnabled && !PremiumShopController::IsInitialized();
}

// The parts common to all offer panels. The overlay subscriptions and the hidden ad banner last
// until `Close`, which takes them back, so the two methods have to be changed together.
void StarterPackPanel::Open(const navigation::PanelParamsPtr& params) {
    if (ListensForItsPurchase()) {
        Nav::Overlay()->Opened().Subscribe(this, &StarterPackPanel::OnOverlayOpened);
    }
    Nav::Overlay()->Closed().Subscribe(this, &StarterPackPanel::OnOverlayClosed);
    _limitiedOfferText->SetText(Localization::TranslateUpper("RemoveADS/LimitOffer"));
    const GameConfig& config = GameConfig::Instance();
    // The bonus shown is what comes on top of the normal value: a multiplier of 5 reads as 4 here,
    // while the crossed-out price uses the full 5.
    const engine::TextTable values{
        {"value", Extensions::FontSize(std::to_string(config.PSOfferMultiplier - 1), kValueSize)},
        {"mode", Extensions::FontSize("X", kValueSize)}};
    _valueTextUp->SetText(Localization::Translate("PremiumShop/OfferValue1", values));
    _valueTextDown->SetText(Localization::Translate("PremiumShop/OfferValue2", values));
    RefreshCountdown();
    _coinAmountText->SetText(engine::FormatN0(config.StarterPackCoin.Value(), engine::Culture::Current()));
    ads::ZanAdController::Instance()->ToggleBannerVisibility(false);
    PanelView::Open(params);
}

// Runs on every update, so a restarted offer shows its new time without reopening the panel. The
// label is read afresh on each call because `SetStyle` can swap it.
void StarterPackPanel::RefreshCountdown() {
    if (_remainingTimeText) {
        _remainingTimeText->SetText(Localization::Translate("Popups/RemainingTime") + ": " +
                                    foundation::TimeUtility::ToFormattedString(StarterPackRemainingTime()));
    }
}

// With a store price of 4.99 and a multiplier of 5, the button shows 4.99 and the crossed-out
// label 24.95. The product is computed in decimals, so the full price does not pick up binary
// rounding errors.
void StarterPackPanel::SetProductPrices(const services::StoreProduct* product, float defaultOfferPrice,
                                        int offerMultiplier) {
    if (product != nullptr) {
        _buyButtonText->SetText(engine::FormatN2(product->metadata.localizedPrice));
        _originalCostText->SetText(
            engine::FormatN2(product->metadata.localizedPrice * engine::Decimal(offerMultiplier)));
    } else {
        _buyButtonText->SetText(engine::FormatN2(defaultOfferPrice));
        _originalCostText->SetText(
            engine::FormatN2(engine::Decimal::FromFloat(defaultOfferPrice) * engine::Decimal(offerMultiplier)));
    }
}

void StarterPackPanel::OnBuyButtonClicked() {
    foundation::CoroutineController::DoAfterGivenTime(
        kBuyClickDelay, engine::Bind(this, [] {
            // Checked when the delay is over rather than at the tap, so the state at the moment of
            // buying counts. Nothing is granted here; success is learned from the overlay.
            if (IapController::Instance().InitializedAndAvailable()) {
                IapController::Instance().BuyItem(Ids::RemoveAds);
            } else {
                Nav::Overlay()->Open(InGameContentTypes::NoInternetOverlay);
            }
        }));
}

void StarterPackPanel::OnOverlayOpened(const std::string& contentType) {
    if (contentType != InGameContentTypes::PurchaseSuccessOverlay) {
        return;
    }
    // Leaving the event before paying limits the coins to one payment for each opening of the
    // panel, even if another success overlay appears before it closes.
    Nav::Overlay()->Opened().Unsubscribe(this, &StarterPackPanel::OnOverlayOpened);
    SetIsSuccess(true);
    PlayerData& record = PlayerData::Instance();
    const int coins = GameConfig::Instance().StarterPackCoin;
    record.SetCurrencyAmount(record.CurrencyAmount() + static_cast<float>(coins));
    // The same amount goes to the match-end panel's parameters, besides the balance in the player
    // record.
    match::MatchEndPanelController::Instance().UpdateGameOverPanelParams(coins);
}

// The panel stays open beneath the success overlay and goes only when that is dismissed. Other
// overlays, such as the one for a missing connection, leave it open for another try.
void StarterPackPanel::OnOverlayClosed(const std::string& contentType) {
    if (contentType == InGameContentTypes::PurchaseSuccessOverlay) {
        ClosePanel();
    }
}

void StarterPackPanel::Close() {
    PanelView::Close();
    if (ListensForItsPurchase()) {
        Nav::Overlay()->Opened().Unsubscribe(this, &StarterPackPanel::OnOverlayOpened);
    }
    Nav::Overlay()->Closed().Unsubscribe(this, &StarterPackPanel::OnOverlayClosed);
    ads::ZanAdController::Instance()->ToggleBannerVisibility(true);
    OnClosed();
}

// The pack panels

void PackPanel::Style::Describe(engine::Fields& fields) {
    fields.Required("styleObject", StyleObject);
    fields.Required("remainingTimeText", RemainingTimeText);
}

void PackPanel::Describe(engine::Fields& fields) {
    StarterPackPanel::Describe(fields);
    fields.Required("bonusTextUp", _bonusTextUp);
    fields.Required("bonusTextDown", _bonusTextDown);
    fields.Required("ballImage", _ballImage);
    fields.Optional("bgImage", _bgImage);
    fields.Required("styles", _styles);
}

// One style is visible at a time, and its own countdown label replaces the previous one.
void PackPanel::SetStyle(int style) {
    const auto chosen = _styles.find(style);
    if (chosen == _styles.end()) {
        return;
    }
    if (_activeStyle != nullptr) {
        _activeStyle->StyleObject->SetActive(false);
    } else {
        // The first choice also puts away whatever style the layout shows by default.
        for (const auto& other : _styles) {
            other.second.StyleObject->SetActive(false);
        }
    }
    // A pointer into the map stays valid because map nodes do not move; removing entries from
    // `_styles` would leave it dangling.
    _activeStyle = &chosen->second;
    _activeStyle->StyleObject->SetActive(true);
    SetRemainingTimeText(_activeStyle->RemainingTimeText);
}

// The base runs first, since the steps here overwrite what it set: the coin amount becomes
// `PSOfferCoin` instead of `StarterPackCoin`, and the countdown moves to the style's label. The
// second refresh fills that label at once, instead of leaving the layout's text until the next
// update.
void PackPanel::Open(const navigation::PanelParamsPtr& params) {
    StarterPackPanel::Open(params);
    const GameConfig& config = GameConfig::Instance();
    SetStyle(config.PSStarterPackStyle);
    RefreshCountdown();
    const Offer offer = Offered();
    _pack = offer.pack;
    _productId = offer.productId;
    _coinAmountText->SetText(engine::FormatN0(config.PSOfferCoin.Value(), engine::Culture::Current()));
    SetProductPrices(IapController::Instance().GetStoreProduct(offer.productId), offer.fallbackPrice,
                     config.PSOfferMultiplier);
    // A seasonal pack can be absent from the catalogue. The price and coins are set by then, and
    // the character, ball and bonus texts stay as they are.
    if (_pack == nullptr) {
        return;
    }
    DressMenuCharacter();
    if (const engine::SpritePtr ball = BallIcon(*_pack)) {
        _ballImage->SetSprite(ball);
    }
    const BonusTexts bonus = BonusTextsOf(*_pack);
    _bonusTextUp->SetText(bonus.up);
    _bonusTextDown->SetText(bonus.down);
}

void PackPanel::DressMenuCharacter() const {
    // The footballer who stands in the menu, whom the panel leaves in view.
    const characters::CharacterBehaviour* footballer = match::SceneController::Instance()->CustomizablePlayer();
    characters::PlayerBodyBehaviour* model = footballer != nullptr ? footballer->Body() : nullptr;
    if (model == nullptr) {
        return;
    }
    // Casting a null item gives null, so a pack without a hat or a jersey leaves that part of the
    // model unchanged.
    if (const auto* hat =
            dynamic_cast<const progression::HatItemData*>(GetPackCustomizationItem(player::CustomizationTypes::Hat))) {
        model->SetCharacterHat(hat->HatModel());
    }
    if (const auto* jersey = dynamic_cast<const progression::UniformItemData*>(
            GetPackCustomizationItem(player::CustomizationTypes::Jersey))) {
        model->SetCharacterUniform(jersey->UniformMaterial);
    }
}

const progression::CustomizationItemData* PackPanel::GetPackCustomizationItem(player::CustomizationTypes kind) const {
    if (_pack == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(_pack->Customizations, kind, &progression::CustomizationItemData::ItemType);
    return found != _pack->Customizations.end() ? *found : nullptr;
}

// Buys the product that `Open` stored in `_productId`, so the panel has to be opened first. Unlike
// the base version, the check is for a connection rather than for the store being ready.
void PackPanel::OnBuyButtonClicked() {
    foundation::CoroutineController::DoAfterGivenTime(
        kBuyClickDelay, engine::Bind(this, [this] {
            if (foundation::InternetConnectionController::HasConnection()) {
                IapController::Instance().BuyItem(_productId);
            } else {
                Nav::Overlay()->Open(InGameContentTypes::NoInternetOverlay);
            }
        }));
}

// The regional pack comes as a reference, so this offer's pack is never null, unlike the seasonal
// ones looked up by id. The product id names the offer and not the pack; `PremiumShopController`
// maps it back to the pack when the purchase arrives.
PackPanel::Offer PSStarterPackPanel::Offered() const {
    return {&PremiumShopController::GetVipItemGroup().GetRegionalItem(PlayerData::Instance().PlayerRegion()),
            Ids::EquipmentOffer1, GameConfig::Instance().PSOfferPrice};
}

PackPanel::Offer PSHalloweenPackPanel::Offered() const {
    return {PremiumShopController::GetVipItemGroup().GetVipItemById(Ids::EquipmentPackHalloween),
            Ids::EquipmentHalloweenOffer, GameConfig::Instance().PSHalloweenOfferPrice};
}

PackPanel::Offer PSSantaPackPanel::Offered() const {
    return {PremiumShopController::GetVipItemGroup().GetVipItemById(Ids::EquipmentPackSanta), Ids::EquipmentSantaOffer,
            GameConfig::Instance().PSSantaOfferPrice};
}

} // namespace quendrix::store
