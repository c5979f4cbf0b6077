/*
 * Runs the cells in which an item is tried on, equipped, bought or earned by a video, and the
 * notification that says whether something can be bought. A click goes to the controller, which
 * changes the record and the scene; the cell then switches its containers and raises an event that
 * all cells share. Paying comes before `Obtain`, which unlocks and selects the item. `SetItem`
 * must be called before any click, since the handlers use the item that it stores.
 */
#include "progression/customization/panel/customization_elements.h"

#include "ads/buttons/rewarded_button_elements.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/values/number_text.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/elements/lock_types.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "stats/player_stats.h"
#include "store/shop/shop_params.h"

namespace quendrix::progression {
namespace {

using player::CustomizationTypes;
using player::PlayerData;

struct CellEvents {
    CustomizationBaseElement::CellEvent clicked;
    CustomizationBaseElement::CellEvent equipped;
    CustomizationBaseElement::CellEvent bought;
    CustomizationBaseElement::CellEvent cannotBuy;
    CustomizationBaseElement::CellEvent videoWatched;
};

// One set of events serves all cells: a listener subscribes once, and learns from the argument
// which cell it was.
CellEvents& Events() {
    return engine::State<CellEvents>();
}

/// The record's choice of that kind; nothing for the kinds that it does not keep.
void StoreCurrent(CustomizationTypes kind, int id) {
    PlayerData& record = PlayerData::Instance();
    stats::PlayerStats::RequestSave();
    switch (kind) {
        case CustomizationTypes::Hat: record.SetCurrentHat(id); break;
        case CustomizationTypes::Jersey: record.SetCurrentUniform(id); break;
        case CustomizationTypes::Ball: record.SetCurrentBall(id); break;
        case CustomizationTypes::Stadium: record.SetCurrentField(id); break;
        default: break;
    }
}

} // namespace

CustomizationBaseElement::CellEvent& CustomizationBaseElement::Clicked() {
    return Events().clicked;
}
CustomizationBaseElement::CellEvent& CustomizationBaseElement::Equipped() {
    return Events().equipped;
}
CustomizationBaseElement::CellEvent& CustomizationBaseElement::Bought() {
    return Events().bought;
}
CustomizationBaseElement::CellEvent& CustomizationBaseElement::CanontBuy() {
    return Events().cannotBuy;
}
CustomizationBaseElement::CellEvent& CustomizationBaseElement::VideoWatched() {
    return Events().videoWatched;
}

void CustomizationBaseElement::Describe(engine::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("equipButton", _equipButton);
    fields.Required("lockImage", LockImage);
    fields.Optional("selectedImage", SelectedImage);
    fields.Required("itemImage", ItemImage);
}

void CustomizationBaseElement::OnLoaded() {
    _button->Clicked().Subscribe(this, &CustomizationBaseElement::OnClicked);
    _equipButton->Clicked().Subscribe(this, &CustomizationBaseElement::OnEquipClicked);
}

bool CustomizationBaseElement::IsSelected() const {
    // Without the optional image, a cell counts as not selected.
    return SelectedImage && SelectedImage->GetObject().IsActiveSelf();
}

void CustomizationBaseElement::SetItem(const CustomizationItemData& asset) {
    // The address is kept for later clicks, so `asset` must be an item of the catalogue and not a
    // temporary.
    _asset = &asset;
    ItemData.emplace(asset);
}

void CustomizationBaseElement::OnClicked() {
    // The item is tried on before the event, so listeners find the scene already changed.
    CustomizationController::Instance()->TryItem(*_asset);
    Clicked().Raise(*this);
}

void CustomizationBaseElement::OnEquipClicked() {
    // This writes the record only. `ChangeSelectedItem` below also clears the pack, ends the
    // trying and updates the scene.
    StoreCurrent(CustomizationType, Id);
    Unlocked = true;
    CustomizationController::Instance()->ChangeSelectedItem(*_asset, /*customizationViewActive=*/true,
                                                            /*packItem=*/false);
    // The containers are settled before the event is raised, so a listener sees this cell in its
    // final state.
    ToggleSelectedContainer(true);
    ToggleEquippedIconObject(true);
    ToggleEquipContainer(false);
    ToggleLockContainer(false);
    ToggleBuyContainer(false);
    Equipped().Raise(*this);
}

// Shared by buying and by watching a video, so the controller is told `Purchase` for both. Taking
// the coins is left to the caller. Unlocking comes before selecting, which does not check that the
// item is owned.
void CustomizationBaseElement::Obtain() {
    CustomizationController& items = *CustomizationController::Instance();
    items.UnlockItem(*_asset, ItemUnlockReason::Purchase);
    Unlocked = true;
    items.ChangeSelectedItem(*_asset, /*customizationViewActive=*/true, /*packItem=*/false);
}

void CustomizationElement::Selected(bool selected) {
    if (SelectedImage) {
        SelectedImage->GetObject().SetActive(selected);
    }
    // Kept apart from the image, which a cell may lack.
    _isSelected = selected;
}

void CustomizationElement::UpdateView() const {
    constexpr float kGrey = 100.0F / 255;
    ItemImage->SetColor(Unlocked ? engine::Color(1, 1, 1, 1) : engine::Color(kGrey, kGrey, kGrey, 1));
    // An item for coins shows no lock, only the grey picture: the lock stands for a requirement
    // that coins do not meet. A locked item that needs a level gets both.
    LockImage->GetObject().SetActive(!Unlocked && RequirementType != progression::RequirementType::Coin);
}

void CustomizationElement::ToggleLockContainer(bool state) {
    LockImage->GetObject().SetActive(state);
}

void CustomizationTestElement::Describe(engine::Fields& fields) {
    CustomizationBaseElement::Describe(fields);
    fields.Required("selectedContainer", _selectedContainer);
    fields.Required("lockedContainer", _lockedContainer);
    fields.Required("equipContainer", _equipContainer);
    fields.Required("buyContainer", _buyContainer);
    fields.Required("equippedIconObject", _equippedIconObject);
    fields.Required("buyButton", _buyButton);
    fields.Required("blackenedImage", _blackenedImage);
    fields.Required("buyButtonShadowImage", _buyButtonShadowImage);
    fields.Required("requirementText", _requirementText);
    fields.Required("priceText", _priceText);
}

void CustomizationTestElement::OnLoaded() {
    CustomizationBaseElement::OnLoaded();
    _buyButton->Clicked().Subscribe(this, &CustomizationTestElement::OnBuyClicked);
    // The balance can change through other cells and rewards, and the buy button has to follow it.
    player::StatKeys::CurrencyAmount.Changed().Subscribe(this, &CustomizationTestElement::OnCoinChanged);
}

void CustomizationTestElement::ToggleLockContainer(bool locked) {
    _lockedContainer->SetActive(locked);
    _requirementText->SetText(ItemLevelRequirement());
}

void CustomizationTestElement::ToggleBuyContainer(bool buy) {
    _buyContainer->SetActive(buy);
    // The button's state depends on the cost too, so it is worked out again here and does not wait
    // for the next change of the balance.
    OnCoinChanged();
    _priceText->SetText(engine::FormatN0(Cost));
}

void CustomizationTestElement::OnCoinChanged() {
    // Having exactly the cost is enough: with 500 coins, a cost of 500 can be paid and one of 501
    // cannot.
    const bool affordable = PlayerData::Instance().CurrencyAmount() >= static_cast<float>(Cost);
    _buyButton->SetInteractable(affordable);
    _blackenedImage->GetObject().SetActive(!affordable);
    _buyButtonShadowImage->GetObject().SetActive(affordable);
}

void CustomizationTestElement::ToggleContainers(bool state) {
    for (engine::Object* container : {_selectedContainer.Get(), _lockedContainer.Get(), _equipContainer.Get(),
                                      _buyContainer.Get(), _equippedIconObject.Get()}) {
        container->SetActive(state);
    }
}

std::string CustomizationTestElement::ItemLevelRequirement() const {
    const std::string term = "InGameTextsFetch/NewRequirementText";
    // The term is used only when the current language has it. Otherwise the text is built here:
    // level 12 gives "LVL 12".
    if (engine::Localization::Terms(engine::Localization::LanguageCode()).contains(term)) {
        return engine::Localization::CurrentCulture().ToUpper(
            engine::Localization::Translate(term, {{"Level", std::to_string(Level)}}));
    }
    return "LVL " + std::to_string(Level);
}

void CustomizationTestElement::OnBuyClicked() {
    // Tested again at the click, so that taking the coins does not rest on the button's state
    // alone.
    if (!Unlocked && PlayerData::Instance().CurrencyAmount() >= static_cast<float>(Cost)) {
        match::GameController::Instance()->RemoveCoin(static_cast<float>(Cost));
        Obtain();
        ToggleSelectedContainer(true);
        ToggleEquippedIconObject(true);
        ToggleEquipContainer(false);
        ToggleLockContainer(false);
        ToggleBuyContainer(false);
        // The class name is needed: a plain `OnBuyClicked()` would enter this method again and,
        // with `Unlocked` now true, end in `CannotBuyItem`.
        CustomizationBaseElement::OnBuyClicked();
    } else {
        CannotBuyItem();
    }
}

void FullPurchaseCustomizationItem::Describe(engine::Fields& fields) {
    CustomizationBaseElement::Describe(fields);
    fields.Required("equippedIcon", _equippedIcon);
    fields.Required("equipContainer", _equipContainer);
    fields.Required("selectedContainer", _selectedContainer);
    fields.Required("buyContainer", _buyContainer);
    fields.Required("lockedContainer", _lockedContainer);
    fields.Required("adContainer", _adContainer);
    fields.Required("buyButton", _buyButton);
    fields.Required("priceText", _priceText);
}

void FullPurchaseCustomizationItem::OnLoaded() {
    CustomizationBaseElement::OnLoaded();
    _buyButton->Clicked().Subscribe(this, &FullPurchaseCustomizationItem::OnBuyClicked);
}

bool FullPurchaseCustomizationItem::IsSelected() const {
    return _selectedContainer->IsActiveSelf();
}

void FullPurchaseCustomizationItem::ToggleSelectedContainer(bool state) {
    _selectedContainer->SetActive(state);
}

void FullPurchaseCustomizationItem::ToggleEquippedIconObject(bool state) {
    _equippedIcon->SetActive(state);
}

void FullPurchaseCustomizationItem::ToggleEquipContainer(bool state) {
    _equipContainer->SetActive(state);
}

void FullPurchaseCustomizationItem::ToggleLockContainer(bool state) {
    LockImage->GetObject().SetActive(state);
    // The lock image follows `state` for any requirement, but the locked container belongs to this
    // one alone and is otherwise left as it was.
    if (RequirementType == progression::RequirementType::NewProgressSystem) {
        _lockedContainer->SetActive(state);
    }
}

void FullPurchaseCustomizationItem::ToggleBuyContainer(bool state) {
    _buyContainer->SetActive(state);
    _priceText->SetText(engine::FormatN0(Cost));
}

void FullPurchaseCustomizationItem::ToggleAdContainer(bool state) {
    _adContainer->GetObject().SetActive(state);
    // Hiding the offer ends its subscription as well. The token goes back to `None`, which lets
    // the next showing subscribe again.
    if (!state) {
        _adContainer->VideoFinished().Unsubscribe(_videoFinished);
        _videoFinished = engine::Token::None;
        return;
    }
    // The claim reason tells progress items from cosmetic ones, and is set at each showing because
    // it follows the item's requirement.
    _adContainer->SetRewardedReason(
        RequirementType == progression::RequirementType::NewProgressSystem ? ProgressClaimReason : CosmeticClaimReason);
    // Showing an offer that is already shown keeps the one subscription. A second would overwrite
    // the token of the first, which could then no longer be ended.
    if (_videoFinished == engine::Token::None) {
        _videoFinished = _adContainer->VideoFinished().Subscribe(this, &FullPurchaseCustomizationItem::OnVideoFinished);
    }
}

void FullPurchaseCustomizationItem::OnVideoFinished(ads::RewardedVideoResult result) {
    // An aborted video leaves the offer standing, for the next one.
    if (result != ads::RewardedVideoResult::Watched) {
        return;
    }
    // Ended before the item is given, so another video on this button does not reach the cell.
    _adContainer->VideoFinished().Unsubscribe(_videoFinished);
    _videoFinished = engine::Token::None;
    OnVideoWatched();
}

void FullPurchaseCustomizationItem::OnVideoWatched() {
    Obtain();
    ToggleContainers();
    // Qualified by the base class, because the plain name would call this method again without
    // end.
    CustomizationBaseElement::OnVideoWatched();
}

void FullPurchaseCustomizationItem::OnBuyClicked() {
    if (!Unlocked && PlayerData::Instance().CurrencyAmount() >= static_cast<float>(Cost)) {
        match::GameController::Instance()->RemoveCoin(static_cast<float>(Cost));
        Obtain();
        ToggleContainers();
        CustomizationBaseElement::OnBuyClicked();
    } else {
        // This cell does not disable its button when coins are short, so the player learns it
        // here, from a popup made with the cost.
        navigation::Nav::Popup()->Register(std::make_shared<store::NotEnoughCoinsPopupParams>(Cost));
        CannotBuyItem();
    }
}

// The look of an item that is owned and worn. Hiding the offer also ends its subscription, so an
// item bought with coins is no longer offered for a video.
void FullPurchaseCustomizationItem::ToggleContainers() {
    ToggleSelectedContainer(true);
    ToggleEquippedIconObject(true);
    ToggleEquipContainer(false);
    ToggleLockContainer(false);
    ToggleBuyContainer(false);
    ToggleAdContainer(false);
}

void CustomizationNotificationElement::OnEnable() {
    NotificationElement::OnEnable();
    // The subscription is tied to `_listening` and not to the element. Enabling again puts a new
    // object in its place before subscribing.
    player::StatKeys::CurrencyAmount.Changed().Subscribe(&_listening.emplace(), [this] { Refresh(); });
    // The next change of the balance may be long in coming, so the state is settled at once.
    Refresh();
}

// Stops at the first kind that has something to buy. Packs are in the list, but the controller
// keeps no items for them.
bool CustomizationNotificationElement::CheckCondition() {
    const CustomizationController& items = *CustomizationController::Instance();
    for (const CustomizationTypes kind :
         {CustomizationTypes::Hat, CustomizationTypes::Jersey, CustomizationTypes::Ball, CustomizationTypes::Stadium,
          CustomizationTypes::Environment, CustomizationTypes::Pack}) {
        if (HasAffordableItem(items.CustomizationItemCollection(kind))) {
            return true;
        }
    }
    return false;
}

bool CustomizationNotificationElement::HasAffordableItem(const ItemList& items) {
    const CustomizationController& controller = *CustomizationController::Instance();
    const float coins = PlayerData::Instance().CurrencyAmount();
    const bool lootboxes = player::GameConfig::Instance().LootboxesEnabled();
    return std::ranges::any_of(items, [&](const CustomizationItemData* item) {
        // The price is the tier's, not the item's `Cost`. With lootboxes off, 300 coins and a tier
        // price of 250, an unowned item for coins counts and one that needs a level does not; with
        // lootboxes on, both count. Owned and premium items are left out either way.
        return (lootboxes || item->RequirementType == progression::RequirementType::Coin) &&
               coins >= static_cast<float>(controller.GetItemTierPrice(item->Tier)) &&
               !CustomizationController::IsUnlocked(*item) && !item->IsPremiumItem;
    });
}

} // namespace quendrix::progression
