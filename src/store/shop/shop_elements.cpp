/*
 * Fills the shop's product elements with pictures, amounts and prices, and turns taps on their buy
 * buttons into AttemptToBuy events. No purchase starts here: an owner such as the shop popup hears
 * the event and asks the IAP controller. The buy buttons share one helper, which waits a moment
 * and checks the connection before an event is raised.
 */
#include "store/shop/shop_elements.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/iap_products.h"
#include "screens/currency/reward_increment_behaviour.h"
#include "store/purchases/iap_controller.h"

namespace quendrix::store {
namespace {

/// Acts a moment after the tap, and only with a connection.
template <class Owner, class Action>
void AfterTap(Owner* owner, Action action) {
    // The connection is checked when the delay ends, not at the tap, so one that drops within the
    // 0.3 seconds still leads to the overlay and no event is raised.
    foundation::CoroutineController::DoAfterGivenTime(
        kBuyClickDelay, engine::Bind(owner, [owner, action] {
            if (!foundation::InternetConnectionController::HasConnection()) {
                navigation::Nav::Overlay()->Open(navigation::InGameContentTypes::NoInternetOverlay);
            } else {
                action(owner);
            }
        }));
}

} // namespace

std::string PriceText(std::string_view productId, float fallback) {
    // A product that the controller does not find is priced by the caller's fallback. Both prices
    // go through the same number format, and no currency sign is added here.
    if (const services::StoreProduct* product = IapController::Instance().GetStoreProduct(productId)) {
        return engine::FormatN2(product->metadata.localizedPrice);
    }
    return engine::FormatN2(fallback);
}

void ProductDisplayerElement::Describe(engine::Fields& fields) {
    fields.Optional("changeSprite", _changeSprite);
    fields.Required("productImage", _productImage);
    fields.Optional("coinAmountDisplayer", _coinAmountDisplayer);
}

void ProductDisplayerElement::Initialize(const PremiumProduct& product) {
    _product = product;
    // The layout's own picture stays when the element is set not to change it or the product
    // brings no sprite.
    if (_changeSprite && product.ProductSprite) {
        _productImage->SetSprite(product.ProductSprite);
    }
    if (_coinAmountDisplayer) {
        const bool isCoin = product.Metadata.type == ProductTypes::Coin;
        // Set for both cases, so an element that is filled again with another kind of product does
        // not keep the old amount on show.
        _coinAmountDisplayer->GetObject().SetActive(isCoin);
        if (isCoin) {
            _coinAmountDisplayer->SetEarnedCoin(static_cast<float>(product.Metadata.amount));
        }
    }
}

void PurchaseProductDisplayerElement::Describe(engine::Fields& fields) {
    ProductDisplayerElement::Describe(fields);
    fields.Required("priceText", _priceText);
    fields.Required("buyButton", _buyButton);
}

void PurchaseProductDisplayerElement::OnCreate() {
    _buyButton->Clicked().Subscribe(this, &PurchaseProductDisplayerElement::OnBuyButtonClicked);
}

void PurchaseProductDisplayerElement::Initialize(const PremiumProduct& product) {
    ProductDisplayerElement::Initialize(product);
    _priceText->SetText(PriceText(product.Metadata.id, product.Metadata.price));
}

void PurchaseProductDisplayerElement::OnBuyButtonClicked() {
    // The id is read when the delayed action runs, so it belongs to the product shown at that
    // moment, even if Initialize was called after the tap.
    AfterTap(this,
             [](PurchaseProductDisplayerElement* self) { self->_attemptToBuy.Raise(self->_product.Metadata.id); });
}

void ProductPackDisplayerElement::Describe(engine::Fields& fields) {
    fields.Required("priceText", _priceText);
    fields.Required("productDisplayers", _productDisplayers);
    fields.Required("buyButton", _buyButton);
}

void ProductPackDisplayerElement::OnCreate() {
    _buyButton->Clicked().Subscribe(this, &ProductPackDisplayerElement::OnBuyButtonClicked);
}

void ProductPackDisplayerElement::Initialize(const PremiumPurchaseProductPack& pack) {
    _pack = pack;
    const services::StoreProduct* product = IapController::Instance().GetStoreProduct(pack.id);
    // Does not go through PriceText: the store's price is written by its own ToString, and the
    // pack's price in the general format rather than the N2 one.
    _priceText->SetText(product != nullptr ? product->metadata.localizedPrice.ToString()
                                           : engine::FormatGeneral(pack.price));
    // Products and displayers are paired by index. With 3 displayers and 2 products the third is
    // hidden; with 4 products the fourth is not shown.
    for (std::size_t index = 0; index < _productDisplayers.size(); ++index) {
        const bool shown = index < pack.Products.size();
        _productDisplayers[index]->GetObject().SetActive(shown);
        if (shown) {
            _productDisplayers[index]->Initialize(pack.Products[index]);
        }
    }
}

void ProductPackDisplayerElement::OnBuyButtonClicked() {
    AfterTap(this, [](ProductPackDisplayerElement* self) {
        self->_attemptToBuy.Raise(player::IapProductTypes::EquipmentOffer1);
    });
}

void IapProductElement::Describe(engine::Fields& fields) {
    fields.Required("buyButton", _buyButton);
}

void IapProductElement::OnCreate() {
    _buyButton->Clicked().Subscribe(this, &IapProductElement::OnBuyButtonClicked);
}

void IapProductElement::OnBuyButtonClicked() {
    // Hands over the element itself, so a listener can read the whole product record from
    // Product().
    AfterTap(this, [](IapProductElement* self) { self->_attemptToBuy.Raise(*self); });
}

} // namespace quendrix::store
