/*
 * Draws the card of one VIP pack and turns its three buttons into a preview, a purchase or a
 * change of the pack in use. Initialize hands over the pack, and SetView then draws the card from
 * the player's record. While the card is enabled, a purchase success overlay or a change of the
 * current pack draws it again. The preview event is shared by the cards, so raising it clears the
 * preview of those that listen before the tapped card marks itself.
 */
#include "progression/customization/panel/customization_pack_displayer_element.h"

#include "engine/text/localization.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/config/iap_products.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "store/extensions.h"
#include "store/purchases/iap_controller.h"
#include "store/vip_items.h"

namespace quendrix::progression {
namespace {

using player::IapProductTypes;
using player::PlayerData;

// Kept in shared state rather than in a card, so a listener can subscribe without knowing which
// card will raise the event.
struct PackEvents {
    engine::Event<const store::VipPackData&> preview;
    engine::Event<const store::VipPackData&> equipped;
};

} // namespace

engine::Event<const store::VipPackData&>& CustomizationPackDisplayerElement::PreviewPack() {
    return engine::State<PackEvents>().preview;
}

engine::Event<const store::VipPackData&>& CustomizationPackDisplayerElement::Equipped() {
    return engine::State<PackEvents>().equipped;
}

void CustomizationPackDisplayerElement::Describe(engine::Fields& fields) {
    fields.Required("packImage", _packImage);
    fields.Required("ballImage", _ballImage);
    fields.Required("outlineImage", _outlineImage);
    fields.Required("equippedImage", _equippedImage);
    fields.Required("bonusContainer", _bonusContainer);
    fields.Required("bonusTextUp", _bonusText_Up);
    fields.Required("bonusTextDown", _bonusText_Down);
    fields.Required("priceText", _priceText);
    fields.Required("previewButton", _previewButton);
    fields.Required("buyButton", _buyButton);
    fields.Required("useButton", _useButton);
}

// These subscriptions belong to the card itself, not to _listening, so OnDisable does not drop
// them. The card also hears its own PreviewPack event, which OnPreviewButtonClicked has to allow
// for.
void CustomizationPackDisplayerElement::OnLoaded() {
    PreviewPack().Subscribe(this, &CustomizationPackDisplayerElement::ResetPreview);
    _previewButton->Clicked().Subscribe(this, &CustomizationPackDisplayerElement::OnPreviewButtonClicked);
    _buyButton->Clicked().Subscribe(this, &CustomizationPackDisplayerElement::OnBuyButtonClicked);
    _useButton->Clicked().Subscribe(this, &CustomizationPackDisplayerElement::OnUseButtonClicked);
}

void CustomizationPackDisplayerElement::OnEnable() {
    engine::Tracked* listening = &_listening.emplace();
    navigation::Nav::Overlay()->Opened().Subscribe(listening, [this](const std::string& contentType) {
        // The card can be enabled before Initialize has given it a pack, and SetView dereferences
        // _pack, hence the null check here and below.
        if (contentType == navigation::InGameContentTypes::PurchaseSuccessOverlay && _pack != nullptr) {
            SetView();
        }
    });
    // Redraws both the card whose pack was taken off and the one whose pack is now in use.
    player::StatKeys::CurrentPack.Changed().Subscribe(listening, [this] {
        if (_pack != nullptr) {
            SetView();
        }
    });
}

// Keeps the address of the pack, not a copy, so the pack must outlive the card. SetView comes last
// because it reads _pack.
void CustomizationPackDisplayerElement::Initialize(const store::VipPackData& pack, engine::ScrollView& scroller) {
    _pack = &pack;
    // Dragging across a card scrolls the list, which takes drags from what lies on it.
    _scroller = &scroller;
    SetView();
}

bool CustomizationPackDisplayerElement::Owned() const {
    return PlayerData::Instance().UnlockedPacks().Contains(_pack->PackId);
}

// Only the store uses this id. Ownership is still looked up by PackId: the Santa pack is sold as
// EquipmentSantaOffer but counts as owned when EquipmentPackSanta is in the unlocked packs.
std::string CustomizationPackDisplayerElement::ProductId() const {
    if (_pack->PackId == IapProductTypes::EquipmentPackSanta) {
        return IapProductTypes::EquipmentSantaOffer;
    }
    if (_pack->PackId == IapProductTypes::EquipmentPackHalloween) {
        return IapProductTypes::EquipmentHalloweenOffer;
    }
    return _pack->PackId;
}

// Draws one of three states: in use, owned but not in use, or for sale. The use button starts
// hidden in each of them and comes back only through a preview.
void CustomizationPackDisplayerElement::SetView() {
    _packImage->SetSprite(_pack->Thumbnail.Get());
    _ballImage->SetSprite(GetBallImage());
    // A pack without a ball hides the whole picture object instead of showing an empty image.
    _ballImage->GetObject().SetActive(GetBallImage() != nullptr);
    _useButton->SetActive(false, {}, /*animate=*/false);
    // The pack in use shows neither bonus nor price, so the method ends before their texts are
    // filled.
    if (PlayerData::Instance().CurrentPack() == _pack->PackId) {
        _bonusContainer->SetActive(false);
        _outlineImage->SetActive(true);
        _equippedImage->SetActive(true);
        _buyButton->SetActive(false, {}, /*animate=*/false);
        return;
    }
    const store::Extensions::Bonus bonus = store::Extensions::GetBonus(_pack->SetBonuses);
    // The bonus is a fraction shown as a percentage: 0.25 becomes 25.
    // CustomizationPanel::SetBonusView writes the same shared parameter, so it is set right before
    // the texts that use it.
    engine::Localization::SetSharedParameter("Bonus", engine::FormatGeneral(bonus.value * 100));
    _bonusText_Up->SetText(engine::Localization::Translate("PremiumShop/" + bonus.label + "1"));
    _bonusText_Down->SetText(engine::Localization::Translate("PremiumShop/" + bonus.label + "2"));
    _outlineImage->SetActive(false);
    _equippedImage->SetActive(false);
    _bonusContainer->SetActive(true);
    // An owned pack that is not in use shows no action button until it is previewed.
    if (Owned()) {
        _buyButton->SetActive(false, {}, /*animate=*/false);
        return;
    }
    const player::GameConfig& config = player::GameConfig::Instance();
    // The price to show if the store has none for the product. The branches test the same pack ids
    // as ProductId, so a new seasonal offer needs a case in both places.
    float fallback = store::VipPackData::DefaultPrice();
    if (_pack->PackId == IapProductTypes::EquipmentPackSanta) {
        fallback = config.PSSantaOfferPrice;
    } else if (_pack->PackId == IapProductTypes::EquipmentPackHalloween) {
        fallback = config.PSHalloweenOfferPrice;
    }
    _priceText->SetText(engine::FormatN2(store::IapController::Instance().PriceOf(ProductId(), fallback)));
    _buyButton->SetActive(true, {}, /*animate=*/false);
}

// Takes the first ball in the pack's list, or null when there is none.
engine::SpritePtr CustomizationPackDisplayerElement::GetBallImage() const {
    for (const CustomizationItemData* item : _pack->Customizations) {
        if (item->ItemType == player::CustomizationTypes::Ball) {
            return item->Icon.Get();
        }
    }
    return nullptr;
}

void CustomizationPackDisplayerElement::OnPreviewButtonClicked() {
    // Raised before the outline is shown, because this card's own ResetPreview answers the event
    // too and would hide the outline again.
    PreviewPack().Raise(*_pack);
    _outlineImage->SetActive(true);
    if (Owned() && PlayerData::Instance().CurrentPack() != _pack->PackId) {
        _useButton->SetActive(true);
    }
}

// Listeners of Equipped run before the controller is asked to use the pack.
void CustomizationPackDisplayerElement::OnUseButtonClicked() {
    if (Owned()) {
        Equipped().Raise(*_pack);
        CustomizationController::Instance()->UsePack(*_pack);
    }
}

// Changes nothing on the card itself: the new state is drawn when the purchase success overlay
// opens, through the subscription made in OnEnable.
void CustomizationPackDisplayerElement::OnBuyButtonClicked() {
    store::IapController& store = store::IapController::Instance();
    if (store.InitializedAndAvailable()) {
        store.BuyItem(ProductId());
    } else {
        navigation::Nav::Overlay()->Open(navigation::InGameContentTypes::NoInternetOverlay);
    }
}

// Ignores which pack is previewed, since the previewing card turns its own outline and button back
// on afterwards.
void CustomizationPackDisplayerElement::ResetPreview(const store::VipPackData& /*pack*/) {
    _outlineImage->SetActive(false);
    _useButton->SetActive(false, {}, /*animate=*/false);
}

} // namespace quendrix::progression
