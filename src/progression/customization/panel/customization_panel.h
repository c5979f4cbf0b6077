#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "navigation/panels/panel_view.h"
#include "progression/lootboxes/loot_data.h"

namespace quendrix::engine {
class Label;
class ScrollView;
class Toggle;
} // namespace quendrix::engine
namespace quendrix::navigation {
class ButtonElement;
class KivToggleGroup;
} // namespace quendrix::navigation

namespace quendrix::progression {

class CustomizationBaseElement;
class CustomizationPackDisplayerElement;

struct CustomizationPanelParams : navigation::PanelParamsOf<CustomizationPanelParams> {
    /// `scrollPosition` is that of the grid: 1 at the top.
    CustomizationPanelParams(player::CustomizationTypes type, float scrollPosition);

    player::CustomizationTypes CustomizationType;
    float ScrollPosition;
};

/// The customisation screen: a tab for each kind of item, the grid of its items, and the VIP packs. The footballer in
/// the menu's scene wears what is tried on, until the screen closes.
class CustomizationPanel final : public navigation::PanelView {
public:
    /// Raised for every change of tab.
    static engine::Event<>& TabChanged();

    CustomizationPanel();

    void Describe(engine::Fields& fields) override;
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;

    void OnHomeButtonClicked();
    /// Goes home, as the home button does.
    void OnBackKey() override;
    /// Shows the cell as its requirement asks.
    void OnSelectedItem(CustomizationBaseElement& cell) const { SetViews(cell); }
    const std::vector<CustomizationBaseElement*>& CustomizationElements() const { return _customizationElements; }
    const std::vector<CustomizationPackDisplayerElement*>& PackDisplayerElements() const {
        return _packDisplayerElements;
    }

private:
    void OnLoaded() override;

    void SubscribeEvents();
    void UnSubscribeEvents();
    void OnChange(engine::Toggle* toggle, int index);
    void OnClicked(CustomizationBaseElement& cell);
    void OnScroll(float position) const;
    void OnAllPopupsClosed();

    void InstantiateCustomizationItems(player::CustomizationTypes kind);
    void CreateVipPackContents();
    void DestroyCustomizationItems();
    CustomizationBaseElement& CreateCustomizationItem(const CustomizationItemData& item);
    void SetItemRequirementTypeToNewProgressSystemIfNeeded(CustomizationBaseElement& cell) const;
    void MarkCurrent(bool stopAtSelected);
    void SetViews(CustomizationBaseElement& cell) const;
    static void CoinView(CustomizationBaseElement& cell);
    void ResetEquipTick(CustomizationBaseElement& cell);
    void SetBonusView() const;
    player::CustomizationTypes ActiveKind() const;

    engine::Ref<navigation::KivToggleGroup> _toggleGroup;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::ScrollView> _packScrollRect;
    engine::Template _customizableItemTemplate;
    engine::Template _customizableItemTemplateRedirectToCashShop;
    engine::Template _premiumCustomizationItemTemplate;
    engine::Ref<engine::Object> _comingSoonObject;
    engine::Template _packDisplayerTemplate;
    engine::Ref<engine::Object> _enviorementToggleElement;
    engine::Ref<engine::Object> _vipToggleElement;
    engine::Ref<engine::Label> _bonusText;
    engine::Ref<engine::Object> _bonusContainer;
    std::shared_ptr<const LootData> _lootData;
    engine::Ref<navigation::ButtonElement> _homeButton;

    player::CustomizationTypes _lastCustomizationTypes = player::CustomizationTypes::Hat;
    std::vector<CustomizationBaseElement*> _customizationElements;
    std::vector<CustomizationPackDisplayerElement*> _packDisplayerElements;
    std::shared_ptr<CustomizationPanelParams> _customizationPanelParams;
    LootableList _progressItemsList;
    /// The items of the timing result's progression, by how the screen offers them.
    struct ProgressLists {
        LootableList progress;
        LootableList unclaimed;
        LootableList priced;
        LootableList rewarded;
    } _lists;
    std::map<player::CustomizationTypes, int> _toggleTypeDictionary;
    /// Owns the subscriptions while the screen is open.
    std::optional<engine::Tracked> _listening;
};

} // namespace quendrix::progression
