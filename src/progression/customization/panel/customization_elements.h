#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "navigation/badges/notification_element.h"
#include "progression/customization/customization_item_collection.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine
namespace quendrix::navigation {
class ButtonElement;
}
namespace quendrix::ads {
class RewardedButtonWithFillElement;
enum class RewardedVideoResult;
} // namespace quendrix::ads

namespace quendrix::progression {

/// One item on the customisation screen. Tapping it tries the item on; its buttons buy, unlock or wear it. The cell
/// keeps a copy of the item, whose requirement the screen may change, and does not read the record again by itself.
class CustomizationBaseElement : public engine::Component {
public:
    using CellEvent = engine::Event<CustomizationBaseElement&>;

    static CellEvent& Clicked();
    static CellEvent& Equipped();
    static CellEvent& Bought();
    static CellEvent& CanontBuy();
    static CellEvent& VideoWatched();

    void Describe(engine::Fields& fields) override;

    /// The item of the catalogue, whose copy the cell shows.
    void SetItem(const CustomizationItemData& asset);
    const CustomizationItemData& Asset() const { return *_asset; }

    virtual bool LevelRequirementsMet(int level) const {
        return RequirementType == progression::RequirementType::Level && level >= Level;
    }
    /// Its selected frame shows.
    virtual bool IsSelected() const;
    virtual void ToggleSelectedContainer(bool state) = 0;
    virtual void ToggleEquippedIconObject(bool state) = 0;
    virtual void ToggleEquipContainer(bool state) = 0;
    virtual void ToggleLockContainer(bool state) = 0;
    virtual void ToggleBuyContainer(bool state) = 0;
    virtual void ToggleAdContainer(bool state) = 0;
    virtual void OnBuyClicked() { Bought().Raise(*this); }
    virtual void CannotBuyItem() { CanontBuy().Raise(*this); }
    virtual void OnVideoWatched() { VideoWatched().Raise(*this); }

    /// The cell itself was tapped.
    void OnClicked();
    void OnEquipClicked();

    int Id = 0;
    player::CustomizationTypes CustomizationType = player::CustomizationTypes::Hat;
    progression::RequirementType RequirementType = progression::RequirementType::Coin;
    engine::Ref<engine::Image> LockImage;
    engine::Ref<engine::Image> SelectedImage;
    engine::Ref<engine::Image> ItemImage;
    int Level = 0;
    int Cost = 0;
    std::optional<CustomizationItemData> ItemData;
    bool Unlocked = false;
    bool VideoRequired = false;

protected:
    void OnLoaded() override;
    /// Wears the item that was just bought or unlocked.
    void Obtain();

private:
    engine::Ref<navigation::ButtonElement> _button;
    engine::Ref<navigation::ButtonElement> _equipButton;
    const CustomizationItemData* _asset = nullptr;
};

/// The first cell, which only shows its item, a lock and a selected picture: it has nothing to buy, wear or watch.
class CustomizationElement final : public CustomizationBaseElement {
public:
    void Selected(bool selected);
    /// Greys a locked item, and shows the lock unless coins buy it.
    void UpdateView() const;

    bool IsSelected() const override { return _isSelected; }
    void ToggleSelectedContainer(bool state) override { Selected(state); }
    void ToggleEquippedIconObject(bool /*state*/) override {}
    void ToggleEquipContainer(bool /*state*/) override {}
    void ToggleLockContainer(bool state) override;
    void ToggleBuyContainer(bool /*state*/) override {}
    void ToggleAdContainer(bool /*state*/) override {}

private:
    bool _isSelected = false;
};

/// The cell that is bought with coins only: it has no advert to offer.
class CustomizationTestElement final : public CustomizationBaseElement {
public:
    void Describe(engine::Fields& fields) override;

    void ToggleSelectedContainer(bool state) override { _selectedContainer->SetActive(state); }
    void ToggleEquippedIconObject(bool state) override { _equippedIconObject->SetActive(state); }
    void ToggleEquipContainer(bool state) override { _equipContainer->SetActive(state); }
    void ToggleLockContainer(bool locked) override;
    void ToggleBuyContainer(bool buy) override;
    void ToggleAdContainer(bool /*state*/) override {}
    void ToggleContainers(bool state);
    void OnBuyClicked() override;
    /// "LVL 12", or the translation that names the level.
    std::string ItemLevelRequirement() const;

    bool Owned = false;

private:
    void OnLoaded() override;
    /// The buy button follows the coins, without a rebuild of the screen.
    void OnCoinChanged();

    engine::Ref<engine::Object> _selectedContainer;
    engine::Ref<engine::Object> _lockedContainer;
    engine::Ref<engine::Object> _equipContainer;
    engine::Ref<engine::Object> _buyContainer;
    engine::Ref<engine::Object> _equippedIconObject;
    engine::Ref<navigation::ButtonElement> _buyButton;
    engine::Ref<engine::Image> _blackenedImage;
    engine::Ref<engine::Image> _buyButtonShadowImage;
    engine::Ref<engine::Label> _requirementText;
    engine::Ref<engine::Label> _priceText;
};

/// The cell that is bought with coins, or unlocked with a video.
class FullPurchaseCustomizationItem final : public CustomizationBaseElement {
public:
    static constexpr const char* ProgressClaimReason = "ProgressClaimShop";
    static constexpr const char* CosmeticClaimReason = "CostmeticClaim";

    void Describe(engine::Fields& fields) override;

    bool IsSelected() const override;
    void ToggleSelectedContainer(bool state) override;
    void ToggleEquippedIconObject(bool state) override;
    void ToggleEquipContainer(bool state) override;
    void ToggleLockContainer(bool state) override;
    void ToggleBuyContainer(bool state) override;
    /// Listens to the video once, however often it is shown, until the video is watched or the button hidden.
    void ToggleAdContainer(bool state) override;
    void OnBuyClicked() override;
    void OnVideoWatched() override;
    /// Selected and worn, with nothing left to buy.
    void ToggleContainers();

private:
    void OnLoaded() override;
    void OnVideoFinished(ads::RewardedVideoResult result);

    engine::Ref<engine::Object> _equippedIcon;
    engine::Ref<engine::Object> _equipContainer;
    engine::Ref<engine::Object> _selectedContainer;
    engine::Ref<engine::Object> _buyContainer;
    engine::Ref<engine::Object> _lockedContainer;
    engine::Ref<ads::RewardedButtonWithFillElement> _adContainer;
    engine::Ref<navigation::ButtonElement> _buyButton;
    engine::Ref<engine::Label> _priceText;
    engine::Token _videoFinished = engine::Token::None;
};

/// The badge of the customisation button: there is an item that the player can afford and does not own.
class CustomizationNotificationElement final : public navigation::NotificationElement {
private:
    void OnEnable() override;
    void OnDisable() override { _listening.reset(); }
    bool CheckCondition() override;
    void Refresh() { SetActive(CheckCondition(), navigation::LockTypes::CustomizationCondition); }

    static bool HasAffordableItem(const ItemList& items);

    std::optional<engine::Tracked> _listening;
};

} // namespace quendrix::progression
