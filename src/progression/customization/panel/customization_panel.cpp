/*
 * Runs the customisation screen: it opens a tab, fills it with item cells or pack cards, and keeps
 * the selected and equipped marks in step with what the player taps, buys or wears. Open picks the
 * tab from its params or from the last visit, and the change of tab, handled in OnChange, destroys
 * the old cells and builds new ones. SetViews then chooses between buy button, lock and advert for
 * each cell. Cells report back through static events, which the panel hears from Open until Close
 * drops _listening.
 */
#include "progression/customization/panel/customization_panel.h"

#include "ads/zan_ad_controller.h"
#include "engine/assets/assets.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"
#include "match/cameras/camera_controller.h"
#include "match/game_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "navigation/tabs/kiv_toggle_group.h"
#include "player/config/game_config.h"
#include "player/config/iap_products.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/panel/customization_elements.h"
#include "progression/customization/panel/customization_pack_displayer_element.h"
#include "progression/customization/unlocked_ids.h"
#include "progression/upgrades/elements/upgrade_toggle_element.h"
#include "store/extensions.h"
#include "store/premium_shop_controller.h"
#include "store/vip_items.h"

namespace quendrix::progression {
namespace {

using navigation::Nav;
using player::CustomizationTypes;
using player::GameConfig;
using player::PlayerData;
using store::PremiumShopController;

void HideBanner() {
    ads::ZanAdController::Instance()->ToggleBannerVisibility(false);
}

/// The record's choice of that kind; none for the kinds that it does not keep.
std::optional<int> CurrentId(CustomizationTypes kind, bool withEnvironment) {
    const PlayerData& record = PlayerData::Instance();
    switch (kind) {
        case CustomizationTypes::Hat: return record.CurrentHat();
        case CustomizationTypes::Jersey: return record.CurrentUniform();
        case CustomizationTypes::Ball: return record.CurrentBall();
        case CustomizationTypes::Stadium: return record.CurrentField();
        // The record has no entry for this kind. OnClicked passes true, so the cell with id 0
        // counts as worn and gets no equip button; MarkCurrent passes false, so no environment
        // cell is marked.
        case CustomizationTypes::Environment: return withEnvironment ? std::optional(0) : std::nullopt;
        // An empty optional equals no id, so a cell of such a kind is never taken for the worn
        // one.
        default: return std::nullopt;
    }
}

// Compares kind, id and tier together, so hat 3 and ball 3 stay different items. Lootables that
// carry no customisation item are passed over.
bool Holds(const LootableList& lootables, const CustomizationItemData& item) {
    return std::ranges::any_of(lootables, [&](const LootablePtr& lootable) {
        const CustomizationItemData* each = lootable->CustomizationItem();
        return each != nullptr && each->ItemType == item.ItemType && each->Id == item.Id && each->Tier == item.Tier;
    });
}

/// Drops what the text would show as markup.
std::string WithoutSizeTags(std::string text) {
    for (const std::string_view tag : {"<size=28>", "</size>"}) {
        // Searches from the start again after each removal and ends when the tag is gone:
        // "<size=28>10%</size>" becomes "10%". Only this exact size is matched; a tag with another
        // number stays in the text.
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag)) {
            text.erase(at, tag.size());
        }
    }
    return text;
}

struct PanelEvents {
    engine::Event<> tabChanged;
};

} // namespace

// Carries the tab to open and the scroll position, where 1 is the top. OnScroll writes the
// position back, so opening the panel again with the same object returns to the same place.
CustomizationPanelParams::CustomizationPanelParams(CustomizationTypes type, float scrollPosition)
    : PanelParamsOf(navigation::ContentTypes::CustomizationPanel),
      CustomizationType(type),
      ScrollPosition(scrollPosition) {}

engine::Event<>& CustomizationPanel::TabChanged() {
    return engine::State<PanelEvents>().tabChanged;
}

// Open looks tabs up here with at(), which throws for a missing key, so a kind that gets a tab
// also needs an entry.
CustomizationPanel::CustomizationPanel()
    : _toggleTypeDictionary{{CustomizationTypes::Hat, 0},         {CustomizationTypes::Jersey, 1},
                            {CustomizationTypes::Ball, 2},        {CustomizationTypes::Stadium, 3},
                            {CustomizationTypes::Environment, 4}, {CustomizationTypes::Pack, 5}} {}

void CustomizationPanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("toggleGroup", _toggleGroup);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("packScrollRect", _packScrollRect);
    fields.Required("customizableItemTemplate", _customizableItemTemplate);
    fields.Required("customizableItemTemplateRedirectToCashShop", _customizableItemTemplateRedirectToCashShop);
    fields.Required("premiumCustomizationItemTemplate", _premiumCustomizationItemTemplate);
    fields.Required("comingSoonObject", _comingSoonObject);
    fields.Required("packDisplayerTemplate", _packDisplayerTemplate);
    fields.Required("enviorementToggleElement", _enviorementToggleElement);
    fields.Required("vipToggleElement", _vipToggleElement);
    fields.Required("bonusText", _bonusText);
    fields.Required("bonusContainer", _bonusContainer);
    fields.Required("lootData", _lootData);
    fields.Required("homeButton", _homeButton);
}

void CustomizationPanel::OnLoaded() {
    _homeButton->Clicked().Subscribe(this, &CustomizationPanel::OnHomeButtonClicked);
}

// The order matters: the events are subscribed and the tabs shown or hidden before a tab is
// chosen, and the scroll position is restored after the cells are built.
void CustomizationPanel::Open(const navigation::PanelParamsPtr& params) {
    HideBanner();
    // Subscribed for the panel itself and not through _listening, which is why Close has to
    // unsubscribe it separately.
    Nav::Popup()->AllPopupsClosed().Subscribe(this, &CustomizationPanel::OnAllPopupsClosed);
    PanelView::Open(params);
    // Gives null for missing params or params of another type; the panel then opens the last tab
    // at the top.
    _customizationPanelParams = std::dynamic_pointer_cast<CustomizationPanelParams>(params);
    // Must come before the toggle is switched on below, since the group's change reaches OnChange,
    // and so builds the cells, only through this subscription.
    SubscribeEvents();
    SetBonusView();
    const bool premium = PremiumShopController::IsInitialized();
    // The environment tab and the VIP tab replace each other. This is settled before the search
    // below, which rejects a tab that is not active: a remembered Pack tab falls back to the first
    // one when the premium shop is not initialised.
    _enviorementToggleElement->SetActive(!premium);
    _vipToggleElement->SetActive(premium);
    // Choosing the tab scrolls to the top, which the params would otherwise remember.
    float scrollPosition = 1;
    if (_customizationPanelParams != nullptr) {
        _lastCustomizationTypes = _customizationPanelParams->CustomizationType;
        scrollPosition = _customizationPanelParams->ScrollPosition;
    }
    // A kind whose tab is hidden opens the first tab.
    const auto tabs = _toggleGroup->GetObject().GetComponentsInChildren<UpgradeToggleElement>();
    auto tab = std::ranges::find(tabs, _lastCustomizationTypes, &UpgradeToggleElement::Type);
    if (tab == tabs.end() || !(*tab)->GetObject().IsActiveInHierarchy()) {
        tab = tabs.begin();
    }
    engine::Toggle& toggle = *(*tab)->GetComponent<engine::Toggle>();
    // Switching on a toggle that is already on is no change to report, so the handler is called
    // directly to rebuild the cells.
    if (toggle.IsOn()) {
        OnChange(&toggle, _toggleTypeDictionary.at((*tab)->Type));
    } else {
        // Its group reports the change, which builds the cells.
        toggle.SetOn(true);
    }
    // OnChange has just scrolled to the top, so the remembered position is applied only now that
    // the tab is filled.
    _scrollRect->SetVerticalPosition(scrollPosition);
    // OnChange has already marked the worn item, so this pass can end at the first selected cell.
    // If none is selected, it goes through the whole list.
    MarkCurrent(/*stopAtSelected=*/true);
}

void CustomizationPanel::Close() {
    PanelView::Close();
    // From here on taps, tab changes and scrolling no longer reach the panel, so the params keep
    // the last position they were given.
    UnSubscribeEvents();
    // The next visit starts at the first pack.
    _packScrollRect->SetVerticalPosition(1);
    Nav::Popup()->AllPopupsClosed().Unsubscribe(this, &CustomizationPanel::OnAllPopupsClosed);
    OnClosed();
}

void CustomizationPanel::OnHomeButtonClicked() {
    Nav::Panel()->ChangePanel(match::GameController::GetMainMenuPanelParams(0));
    match::CameraController::Instance()->ChangeToMenuCam();
}

// The back key works only while the home button could be tapped, so it cannot leave the screen
// when that button is hidden or disabled.
void CustomizationPanel::OnBackKey() {
    if (_homeButton->IsInteractable() && _homeButton->GetObject().IsActiveInHierarchy()) {
        OnHomeButtonClicked();
    }
}

// Open hides the banner only once; this hides it again whenever the popups have closed over the
// screen.
void CustomizationPanel::OnAllPopupsClosed() {
    HideBanner();
}

void CustomizationPanel::SubscribeEvents() {
    // A new Tracked replaces the one before, so opening twice does not leave two sets of handlers.
    // The cell events are static, so cells built later by a change of tab are heard without
    // subscribing to each.
    engine::Tracked* listening = &_listening.emplace();
    CustomizationBaseElement::Clicked().Subscribe(listening,
                                                  [this](CustomizationBaseElement& cell) { OnClicked(cell); });
    _toggleGroup->OnChange().Subscribe(listening,
                                       [this](engine::Toggle* toggle, int index) { OnChange(toggle, index); });
    // Wearing an item also refreshes the bonus line, which buying or watching a video does not do
    // by itself.
    CustomizationBaseElement::Equipped().Subscribe(listening, [this](CustomizationBaseElement& cell) {
        ResetEquipTick(cell);
        SetBonusView();
    });
    CustomizationBaseElement::Bought().Subscribe(listening,
                                                 [this](CustomizationBaseElement& cell) { ResetEquipTick(cell); });
    CustomizationBaseElement::VideoWatched().Subscribe(
        listening, [this](CustomizationBaseElement& cell) { ResetEquipTick(cell); });
    player::StatKeys::CurrentPack.Changed().Subscribe(listening, [this] { SetBonusView(); });
    _scrollRect->Scrolled().Subscribe(listening, [this](float position) { OnScroll(position); });
}

void CustomizationPanel::UnSubscribeEvents() {
    _listening.reset();
}

// Without params there is nowhere to remember the position, and the next visit starts at the top.
void CustomizationPanel::OnScroll(float position) const {
    if (_customizationPanelParams != nullptr) {
        _customizationPanelParams->ScrollPosition = position;
    }
}

// Falls back to the last kind shown when no toggle is on or the active one carries no tab element.
CustomizationTypes CustomizationPanel::ActiveKind() const {
    const engine::Toggle* active = _toggleGroup->ActiveToggle();
    const auto* tab = active != nullptr ? active->GetComponent<UpgradeToggleElement>() : nullptr;
    return tab != nullptr ? tab->Type : _lastCustomizationTypes;
}

// Ignores its arguments and asks the group for the active tab, so the direct call from Open and
// the group's event take the same path.
void CustomizationPanel::OnChange(engine::Toggle* /*toggle*/, int /*index*/) {
    // Listeners run while the cells of the previous tab are still in place.
    TabChanged().Raise();
    _scrollRect->SetVerticalPosition(1);
    const CustomizationTypes kind = ActiveKind();
    DestroyCustomizationItems();
    InstantiateCustomizationItems(kind);
    _comingSoonObject->SetActive(kind == CustomizationTypes::Environment);
    _packScrollRect->GetObject().SetActive(kind == CustomizationTypes::Pack);
    _scrollRect->GetObject().SetActive(kind != CustomizationTypes::Pack);
    _lastCustomizationTypes = kind;
    match::CameraController::Instance()->ChangeToToggleCam(kind);
    // Comes after the cells are built, because it compares their kind and id with the record. On
    // the pack tab the cell list is empty and this does nothing; the cards draw their own state.
    MarkCurrent(/*stopAtSelected=*/false);
}

// Sets the frame and the equipped icon together, on for the worn item and off for the others it
// visits. Only the worn cell has its buttons refreshed, as the rest got theirs when they were
// built.
void CustomizationPanel::MarkCurrent(bool stopAtSelected) {
    for (CustomizationBaseElement* cell : _customizationElements) {
        if (stopAtSelected && cell->IsSelected()) {
            break;
        }
        const bool current = CurrentId(cell->CustomizationType, /*withEnvironment=*/false) == cell->Id;
        cell->ToggleSelectedContainer(current);
        cell->ToggleEquippedIconObject(current);
        if (current) {
            SetViews(*cell);
        }
    }
}

void CustomizationPanel::InstantiateCustomizationItems(CustomizationTypes kind) {
    if (kind == CustomizationTypes::Pack) {
        CreateVipPackContents();
        return;
    }
    const ItemList& items = CustomizationController::Instance()->CustomizationItemCollection(kind);
    // Cleared on each build. When the tap timing setting is off the lists stay empty, and the
    // requirements of the catalogue apply unchanged.
    _lists = {};
    if (GameConfig::Instance().TapTimingGameOverEnabled) {
        _progressItemsList = _lootData->CreateItemProgressList();
        _lists.progress = _progressItemsList;
        _lists.unclaimed = _lootData->GetUnclaimedProgressRewards();
        _lists.priced = _lootData->CreateItemPricedList();
        _lists.rewarded = _lootData->CreateItemRewardedList();
    }
    for (const CustomizationItemData* item : items) {
        if (item->IsPremiumItem) {
            continue;
        }
        CustomizationBaseElement& cell = CreateCustomizationItem(*item);
        // Changes below go to the cell's own copy, so the shared catalogue item keeps its
        // requirement.
        CustomizationItemData& copy = *cell.ItemData;
        if (GameConfig::Instance().TapTimingGameOverEnabled) {
            // The priced list is asked first: an item in both lists is sold for coins and not
            // offered for an advert.
            if (Holds(_lists.priced, *item)) {
                copy.RequirementType = RequirementType::Coin;
            } else if (Holds(_lists.rewarded, *item)) {
                copy.RequirementType = RequirementType::Ad;
            }
        }
        // Read from the copy after the choice above, so the cell takes the changed requirement.
        // The cost comes from the tier, so items of the same tier cost the same.
        cell.CustomizationType = copy.ItemType;
        cell.RequirementType = copy.RequirementType;
        cell.Level = copy.Level;
        cell.Id = copy.Id;
        cell.Cost = CustomizationController::Instance()->GetItemTierPrice(copy.Tier);
        cell.ItemImage->SetSprite(item->Icon.Get());
        // Runs after the coin and advert choice so that the progress system overrides both.
        SetItemRequirementTypeToNewProgressSystemIfNeeded(cell);
        // A kind without a list of owned ids keeps Unlocked at its default of false and its lock
        // picture as the template has it.
        if (const auto* owned = UnlockedIds(kind)) {
            cell.Unlocked = owned->Contains(cell.Id);
            cell.LockImage->GetObject().SetActive(!cell.Unlocked);
        }
        // Needs Unlocked, the requirement and VideoRequired, so it follows all the steps that set
        // them.
        SetViews(cell);
        _customizationElements.push_back(&cell);
    }
}

// The template decides which kind of cell is made, so each one must carry a component derived from
// CustomizationBaseElement. The caller gets a reference to a cell that belongs to the scroll
// content.
CustomizationBaseElement& CustomizationPanel::CreateCustomizationItem(const CustomizationItemData& item) {
    const engine::Template* chosen = &_customizableItemTemplate;
    if (PremiumShopController::IsInitialized()) {
        chosen = item.IsPremiumItem ? &_premiumCustomizationItemTemplate : &_customizableItemTemplateRedirectToCashShop;
    }
    engine::Object& cell = chosen->Instantiate(&_scrollRect->Content().GetObject());
    if (item.IsPremiumItem) {
        cell.SetSiblingIndex(0);
    }
    auto* element = cell.GetComponent<CustomizationBaseElement>();
    element->SetItem(item);
    return *element;
}

void CustomizationPanel::SetItemRequirementTypeToNewProgressSystemIfNeeded(CustomizationBaseElement& cell) const {
    if (!GameConfig::Instance().TapTimingGameOverEnabled) {
        return;
    }
    // Unclaimed rewards are tested before the wider progress list, as an item found in both must
    // get its video button. An item found only in the progress list leaves VideoRequired false,
    // and SetViews then locks it. The requirement is written to the cell and its copy so that the
    // two agree.
    if (Holds(_lists.unclaimed, cell.Asset())) {
        cell.RequirementType = RequirementType::NewProgressSystem;
        cell.ItemData->RequirementType = RequirementType::NewProgressSystem;
        cell.VideoRequired = true;
    } else if (Holds(_lists.progress, cell.Asset())) {
        cell.RequirementType = RequirementType::NewProgressSystem;
        cell.ItemData->RequirementType = RequirementType::NewProgressSystem;
    }
}

void CustomizationPanel::CreateVipPackContents() {
    const PlayerData& record = PlayerData::Instance();
    const GameConfig& config = GameConfig::Instance();
    for (const store::VipPackData* pack : CustomizationController::GetVipItems()) {
        const bool owned = record.UnlockedPacks().Contains(pack->PackId);
        // A seasonal pack shows if it is owned or its season is on. With ChristmasCostumeActive
        // off, a player without the Santa pack does not see it, while one who owns it still does.
        // The Halloween pack below follows the same rule.
        if (pack->PackId == player::IapProductTypes::EquipmentPackSanta && !owned && !config.ChristmasCostumeActive) {
            continue;
        }
        if (pack->PackId == player::IapProductTypes::EquipmentPackHalloween && !owned &&
            !config.HalloweenCostumeActive) {
            continue;
        }
        engine::Object& card = _packDisplayerTemplate.Instantiate(&_packScrollRect->Content().GetObject());
        auto* element = card.GetComponent<CustomizationPackDisplayerElement>();
        element->Initialize(*pack, *_packScrollRect);
        _packDisplayerElements.push_back(element);
    }
}

// Clears both lists, since the tab being left may have held either cards or cells. Each list is
// emptied by the exchange before its objects go, so the panel keeps no pointer to a destroyed one.
void CustomizationPanel::DestroyCustomizationItems() {
    for (CustomizationPackDisplayerElement* card : std::exchange(_packDisplayerElements, {})) {
        card->GetObject().SetActive(false);
        card->GetObject().Destroy();
    }
    for (CustomizationBaseElement* cell : std::exchange(_customizationElements, {})) {
        cell->GetObject().SetActive(false);
        cell->GetObject().Destroy();
    }
}

// Hides the buy button and the lock first, so each case only has to show what it needs. It reads
// Unlocked and does not look the item up in the record.
void CustomizationPanel::SetViews(CustomizationBaseElement& cell) const {
    cell.ToggleBuyContainer(false);
    cell.ToggleLockContainer(false);
    // With lootboxes on, the requirement is ignored: each item is either unlocked or shown with
    // its buy button.
    if (GameConfig::Instance().LootboxesEnabled()) {
        CoinView(cell);
        return;
    }
    switch (cell.RequirementType) {
        case RequirementType::Coin: CoinView(cell); break;
        // Only Unlocked counts here; the player's level is not compared.
        case RequirementType::Level: cell.ToggleLockContainer(!cell.Unlocked); break;
        case RequirementType::Ad:
            if (!cell.Unlocked) {
                cell.ToggleAdContainer(true);
            }
            break;
        case RequirementType::NewProgressSystem:
            if (cell.Unlocked) {
                break;
            }
            // A reward that is reached but not yet claimed offers its video; one that is still
            // ahead stays locked.
            if (cell.VideoRequired) {
                cell.ToggleLockContainer(false);
                cell.ToggleAdContainer(true);
            } else {
                // Set before the lock is shown, so that a cell that reads Level while locking sees
                // the new value.
                cell.Level = std::numeric_limits<int>::max();
                cell.ToggleLockContainer(true);
            }
            break;
    }
}

// Chooses by ownership alone; whether the player has enough coins for Cost is not checked here.
void CustomizationPanel::CoinView(CustomizationBaseElement& cell) {
    if (cell.Unlocked) {
        cell.ToggleLockContainer(false);
    } else {
        cell.ToggleBuyContainer(true);
    }
}

// Moves the selection to the tapped cell. Tapping the selected cell again does nothing. The
// equipped icons are left alone, so the worn item stays marked while another is tried on.
void CustomizationPanel::OnClicked(CustomizationBaseElement& cell) {
    if (cell.IsSelected()) {
        return;
    }
    for (CustomizationBaseElement* each : _customizationElements) {
        each->ToggleSelectedContainer(false);
        each->ToggleEquipContainer(false);
    }
    cell.ToggleSelectedContainer(true);
    const bool wearable = cell.CustomizationType != CustomizationTypes::Pack;
    // The equip button is for an owned item that is not worn: with hat 2 worn, tapping an owned
    // hat 4 shows it, while tapping hat 2 or a locked hat does not.
    cell.ToggleEquipContainer(cell.Unlocked && wearable &&
                              CurrentId(cell.CustomizationType, /*withEnvironment=*/true) != cell.Id);
    SetViews(cell);
}

// Shared by equipping, buying and watching a video, which all end with the item worn. Marks are
// cleared on every cell first, so just this one is left both selected and equipped.
void CustomizationPanel::ResetEquipTick(CustomizationBaseElement& cell) {
    cell.ToggleEquipContainer(false);
    for (CustomizationBaseElement* each : _customizationElements) {
        each->ToggleSelectedContainer(false);
        each->ToggleEquippedIconObject(false);
    }
    cell.ToggleEquippedIconObject(true);
    cell.ToggleSelectedContainer(true);
}

void CustomizationPanel::SetBonusView() const {
    // An empty id means that no pack is in use; the catalogue is then not searched and the bonus
    // line is hidden.
    const std::string pack = PlayerData::Instance().CurrentPack();
    const store::VipPackData* data =
        pack.empty() ? nullptr : PremiumShopController::GetVipItemGroup().GetVipItemById(pack);
    // A pack that the catalogue lacks names no bonus.
    _bonusContainer->SetActive(data != nullptr);
    if (data == nullptr) {
        return;
    }
    const store::Extensions::Bonus bonus = store::Extensions::GetBonus(data->SetBonuses);
    // Both parameters are set before the sentence that uses them is translated. A bonus of 0.1 is
    // shown as 10, and the label is translated first so that its name appears in the player's
    // language.
    engine::Localization::SetSharedParameter("Bonus", engine::FormatGeneral(bonus.value * 100));
    engine::Localization::SetSharedParameter("value", engine::Localization::Translate("PremiumShop/" + bonus.label));
    _bonusText->SetText(WithoutSizeTags(engine::Localization::Translate("PremiumShop/SetBonus")));
}

} // namespace quendrix::progression
