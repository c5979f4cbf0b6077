#pragma once

#include "navigation/badges/notification_element.h"
#include "navigation/buttons/gated_buttons.h"

namespace quendrix::screens {
class NewUSMainMenuPanel;
}

namespace quendrix::progression {

class UpgradeItemListElement;

/// Beside the new system's main menu: gives it its track buttons while it is open and upgrades are.
class NewUsMainMenuUpgradeButtonsController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void InitializeUpgradeButtons();

private:
    void OnLoaded() override;
    void OnLevelChanged();

    engine::Ref<UpgradeItemListElement> _upgradeItemListElement;
    engine::Ref<screens::NewUSMainMenuPanel> _mainMenuPanel;
    bool _upgradeButtonsInitialized = false;
};

/// The menu's upgrade button, whose caption names the level that opens it until the player is there.
class LevelRequiredUpgradeButton final : public navigation::LevelRequiredButtonBehaviour {
public:
    void Describe(engine::Fields& fields) override;
    int LevelRequirement() const override;

private:
    void OnCreate() override;
    void LockButton() override;
    void UnlockButton() override;

    engine::Ref<engine::Object> _buttonImage;
    /// How far the picture moves while the button is locked.
    engine::Vec2 _imagePositionChangeAmount{0};
    std::string _upgradeLocalizationPath = "Upgrades/UpgradeButon";
    engine::Vec2 _buttonImageDefaultPosition{0};
};

/// Shows while an upgrade of the old system is affordable, its button works, and no tutorial is under way.
class UpgradeNotificationElement final : public navigation::NotificationElement {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _listening.reset(); }
    bool CheckCondition() override;
    void Refresh();

    engine::Ref<navigation::ButtonElement> _buttonElement;
    /// Owns the subscriptions while it is enabled.
    std::optional<engine::Tracked> _listening;
};

} // namespace quendrix::progression
