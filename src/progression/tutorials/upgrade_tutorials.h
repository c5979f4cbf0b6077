#pragma once

#include "progression/tutorials/tutorial_element.h"
#include "progression/upgrades/upgrade_data.h"

namespace quendrix::progression {

class NewUpgradeMenuItemElement;

/// Tap the classic menu's upgrade button.
class ClickUpgradesButtonTutorial final : public TutorialElement {
public:
    void Describe(engine::Fields& fields) override;

private:
    void InitiateTutorial() override;

    /// The button's path in each of the menu's layouts.
    std::vector<std::string> _targetButtons;
};

/// Buy one upgrade of the upgrade panel, which costs nothing this once.
class BuyShootingUpgradeTutorial final : public TutorialElement {
public:
    void Describe(engine::Fields& fields) override;

private:
    void InitiateTutorial() override;

    std::size_t _targetUpgradeIndex = 0;
};

/// Tap one track button of the new system's menu.
class NewUpgradeSystemTutorial final : public TutorialElement {
public:
    void Describe(engine::Fields& fields) override;

private:
    void InitiateTutorial() override;
    void PointAtTrack(const engine::Object& menu);
    void OnUpdate() override;

    UpgradeType _targetUpgradeType = UpgradeType::Speed;
    engine::Ref<NewUpgradeMenuItemElement> _targetUpgrade;
};

} // namespace quendrix::progression
