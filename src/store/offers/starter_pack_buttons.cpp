/*
 * Drives the starter pack buttons: whether they show, which label carries the offer text, and what
 * a press opens. SetActivation combines season, ownership, configuration and level, and runs on
 * creation, on enabling and on level changes while the player is below the display level. The
 * Halloween and Santa classes reuse this flow and supply only their own condition, pack and panel.
 * Subscriptions to player stats last from creation to destruction, the one to the language only
 * while the button is enabled.
 */
#include "store/offers/starter_pack_buttons.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "foundation/time/time_utility.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/config/iap_products.h"
#include "player/kiv_player_data.h"
#include "player/player_data.h"
#include "store/offers/starter_pack_panels.h"
#include "store/premium_shop_controller.h"

namespace quendrix::store {
namespace {

using navigation::ContentTypes;
using player::GameConfig;
using player::PlayerData;
using player::StatKeys;
using Ids = player::IapProductTypes;

// Kept in engine state by type, not in a button, so all the starter pack buttons share one event.
struct Events {
    engine::Event<> clicked;
};

// A case-sensitive search for part of the name, so "Chinese (Simplified)" matches "Chinese".
bool Mentions(std::string_view name, std::initializer_list<std::string_view> languages) {
    return std::ranges::any_of(
        languages, [&](std::string_view language) { return name.find(language) != std::string_view::npos; });
}

} // namespace

engine::Event<>& StarterPackButtonElement::Clicked() {
    return engine::State<Events>().clicked;
}

void StarterPackButtonElement::Describe(engine::Fields& fields) {
    fields.Required("offerRemainingTimeText", _offerRemainingTimeText);
    fields.Required("boldLargeText", _boldLargeText);
    fields.Required("largeText", _largeText);
    fields.Required("normalText", _normalText);
}

// The general offer depends on the player's region. It is the address of a reference, so unlike a
// seasonal pack it is never null.
const VipPackData* StarterPackButtonElement::OfferedPack() const {
    return &PremiumShopController::GetVipItemGroup().GetRegionalItem(PlayerData::Instance().PlayerRegion());
}

const char* StarterPackButtonElement::PanelContentType() const {
    return ContentTypes::PremiumShopStarterPackPanel;
}

void StarterPackButtonElement::SetActivation() {
    // Stands in for ownership only until the shop is initialised. After that the pack alone
    // counts: a player without ads who has not unlocked it can still see the button.
    bool owned = !player::KivPlayerData::IsAdsActive();
    if (PremiumShopController::IsInitialized()) {
        const VipPackData* pack = OfferedPack();
        // A season whose pack is missing from the catalogue has nothing to offer.
        owned = pack == nullptr || PlayerData::Instance().UnlockedPacks().Contains(pack->PackId);
    }
    const GameConfig& config = GameConfig::Instance();
    GetObject().SetActive(ExtraCondition() && !owned && config.SpEnabled &&
                          PlayerData::Instance().Level() >= config.StarterPackDisplayLevel);
}

void StarterPackButtonElement::OnCreate() {
    if (auto* button = GetComponent<navigation::ButtonElement>()) {
        button->Clicked().Subscribe(this, &StarterPackButtonElement::OnClick);
    }
    // Below the display level the button waits for level changes. From that level on, later levels
    // cannot alter the outcome, so no subscription is made.
    if (PlayerData::Instance().Level() < GameConfig::Instance().StarterPackDisplayLevel) {
        StatKeys::Level.Changed().Subscribe(this, &StarterPackButtonElement::OnLevelChanged);
    } else {
        SetActivation();
    }
    StatKeys::UnlockedPacks.Changed().Subscribe(this, &StarterPackButtonElement::OnUnlockedPacksChanged);
}

void StarterPackButtonElement::OnLevelChanged() {
    SetActivation();
    // With a display level of 5, reaching 4 keeps the subscription, and reaching 5 ends it after
    // the button has been updated.
    if (PlayerData::Instance().Level() >= GameConfig::Instance().StarterPackDisplayLevel) {
        StatKeys::Level.Changed().Unsubscribe(this, &StarterPackButtonElement::OnLevelChanged);
    }
}

void StarterPackButtonElement::OnEnable() {
    SetActivation();
    engine::Localization::Changed().Subscribe(this, &StarterPackButtonElement::PickOfferTextView);
    // The language may have changed while the button was disabled and not listening, so the label
    // is chosen afresh.
    PickOfferTextView();
}

void StarterPackButtonElement::OnDisable() {
    engine::Localization::Changed().Unsubscribe(this, &StarterPackButtonElement::PickOfferTextView);
}

void StarterPackButtonElement::OnDestroy() {
    // There may be nothing to remove: the player may have started at the display level, or
    // OnLevelChanged may have unsubscribed already.
    StatKeys::Level.Changed().Unsubscribe(this, &StarterPackButtonElement::OnLevelChanged);
    StatKeys::UnlockedPacks.Changed().Unsubscribe(this, &StarterPackButtonElement::OnUnlockedPacksChanged);
}

void StarterPackButtonElement::PickOfferTextView() {
    const std::string culture = engine::Localization::CurrentCulture().EnglishName();
    _offerText = Mentions(culture, {"Arabic"})                                            ? _boldLargeText
                 : Mentions(culture, {"Korean", "Hebrew", "Chinese", "Japanese", "Thai"}) ? _largeText
                                                                                          : _normalText;
    // Exactly one of the three labels is left active, and only that one is given the term.
    for (const auto& label : {_boldLargeText, _largeText, _normalText}) {
        label->GetObject().SetActive(label == _offerText);
    }
    _offerText->SetTerm("RemoveADS/Offer");
}

void StarterPackButtonElement::OnUpdate() {
    _offerRemainingTimeText->SetText(foundation::TimeUtility::ToFormattedString(StarterPackRemainingTime()));
}

void StarterPackButtonElement::OnClick() {
    RaiseClicked();
    // Read once, so that the panel opened and the coins paid on closing belong to the same offer,
    // even if the shop is initialised in between.
    const bool premium = PremiumShopController::IsInitialized();
    auto params = std::make_shared<navigation::PanelParams>(
        premium ? PanelContentType() : ContentTypes::StarterPackPanel, navigation::NavigationType::Queue,
        navigation::PanelTransitionType::None);
    // Captures no pointer to the button, which may be gone by the time the panel closes.
    params->CloseCallback = [premium](bool isSuccess) {
        const GameConfig& config = GameConfig::Instance();
        // A purchase with PSOfferCoin at 500 hands 500 to the main menu, and a panel closed
        // without success hands it 0. Extensions::ToProductPack shows the same PSOfferCoin as part
        // of the pack, so the two must stay in step.
        const int bonus = !isSuccess ? 0 : premium ? config.PSOfferCoin.Value() : config.StarterPackCoin.Value();
        navigation::Nav::Panel()->ChangePanel(match::GameController::GetMainMenuPanelParams(bonus));
    };
    navigation::Nav::Panel()->ChangePanel(params);
}

bool StarterPackHalloweenButtonElement::ExtraCondition() const {
    return GameConfig::Instance().HalloweenCostumeActive;
}

// Looked up by a fixed id, regardless of region. A null result makes SetActivation hide the
// button.
const VipPackData* StarterPackHalloweenButtonElement::OfferedPack() const {
    return PremiumShopController::GetVipItemGroup().GetVipItemById(Ids::EquipmentPackHalloween);
}

const char* StarterPackHalloweenButtonElement::PanelContentType() const {
    return ContentTypes::PremiumShopHalloweenPackPanel;
}

// The season is switched by configuration, and SetActivation reads it anew on each run, so a
// change shows only at the next run.
bool StarterPackSantaButtonElement::ExtraCondition() const {
    return GameConfig::Instance().ChristmasCostumeActive;
}

const VipPackData* StarterPackSantaButtonElement::OfferedPack() const {
    return PremiumShopController::GetVipItemGroup().GetVipItemById(Ids::EquipmentPackSanta);
}

const char* StarterPackSantaButtonElement::PanelContentType() const {
    return ContentTypes::PremiumShopSantaPackPanel;
}

} // namespace quendrix::store
