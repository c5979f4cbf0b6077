/*
 * Three separate pieces of the main menu that deal with upgrades. The first fills the item list
 * when its panel opens, empties it when the panel closes, and in between tries again on a level
 * change if no buttons have been made. The second moves its picture and swaps its caption as the
 * button locks and unlocks. The third shows a badge, and works out its condition afresh whenever
 * coins, the button's state or the upgrade tutorial change.
 */
#include "progression/upgrades/elements/upgrade_menu_elements.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "navigation/elements/button_element.h"
#include "navigation/elements/lock_types.h"
#include "player/player_data.h"
#include "progression/tutorials/tutorial_controller.h"
#include "progression/upgrades/elements/upgrade_item_element.h"
#include "progression/upgrades/upgrade_controller.h"
#include "screens/menu/main_menu_panel.h"

namespace quendrix::progression {

using player::StatKeys;

void NewUsMainMenuUpgradeButtonsController::Describe(engine::Fields& fields) {
    fields.Required("upgradeItemListElement", _upgradeItemListElement);
}

void NewUsMainMenuUpgradeButtonsController::OnLoaded() {
    _mainMenuPanel = GetComponent<screens::NewUSMainMenuPanel>();
    _mainMenuPanel->Opening().Subscribe(this, [this] {
        // Tried on opening, and again on level changes while the panel is open, since upgrades may
        // not be enabled yet at this point.
        InitializeUpgradeButtons();
        StatKeys::Level.Changed().Subscribe(this, &NewUsMainMenuUpgradeButtonsController::OnLevelChanged);
    });
    _mainMenuPanel->Closed().Subscribe(this, [this] {
        _upgradeItemListElement->Dispose();
        StatKeys::Level.Changed().Unsubscribe(this, &NewUsMainMenuUpgradeButtonsController::OnLevelChanged);
    });
}

void NewUsMainMenuUpgradeButtonsController::InitializeUpgradeButtons() {
    if (UpgradeController::Enabled()) {
        _upgradeItemListElement->Initialize(_mainMenuPanel->PanelParams().UpgradeData);
        // Initialize adds to the items already there, so without this flag a level change would
        // append a second set of buttons.
        _upgradeButtonsInitialized = true;
    }
}

void NewUsMainMenuUpgradeButtonsController::OnLevelChanged() {
    if (!_upgradeButtonsInitialized) {
        InitializeUpgradeButtons();
    }
}

void LevelRequiredUpgradeButton::Describe(engine::Fields& fields) {
    LevelRequiredButtonBehaviour::Describe(fields);
    fields.Required("buttonImage", _buttonImage);
    fields.Optional("imagePositionChangeAmount", _imagePositionChangeAmount);
    fields.Optional("upgradeLocalizationPath", _upgradeLocalizationPath);
}

int LevelRequiredUpgradeButton::LevelRequirement() const {
    return UpgradeController::LevelRequirement();
}

void LevelRequiredUpgradeButton::OnCreate() {
    // Read before the base's OnCreate, so that a lock or unlock made from there already has the
    // position to work from.
    _buttonImageDefaultPosition = _buttonImage->LocalPosition();
    LevelRequiredButtonBehaviour::OnCreate();
}

void LevelRequiredUpgradeButton::LockButton() {
    LevelRequiredButtonBehaviour::LockButton();
    // Counted from the stored default, not from the current place, so that repeated locking does
    // not add up. With a default of (0, 20) and a change of (0, -5) the picture lands on (0, 15)
    // each time.
    _buttonImage->SetLocalPosition({_buttonImageDefaultPosition + _imagePositionChangeAmount, 0});
}

void LevelRequiredUpgradeButton::UnlockButton() {
    LevelRequiredButtonBehaviour::UnlockButton();
    // The label that serves for the required level now carries the upgrade caption. It is set and
    // switched on after the base call, so that whatever that does to the label, the caption
    // stands.
    _requiredLevelText->SetText(engine::Localization::TranslateUpper(_upgradeLocalizationPath));
    _requiredLevelText->GetObject().SetActive(true);
    _buttonImage->SetLocalPosition({_buttonImageDefaultPosition, 0});
}

void UpgradeNotificationElement::Describe(engine::Fields& fields) {
    NotificationElement::Describe(fields);
    fields.Required("buttonElement", _buttonElement);
}

void UpgradeNotificationElement::OnEnable() {
    NotificationElement::OnEnable();
    // The subscriptions hang on this object instead of on the element, so OnDisable can end them
    // together by destroying it. Emplacing also destroys an earlier one, which keeps a single set
    // alive.
    engine::Tracked* listening = &_listening.emplace();
    const auto refresh = [this] { Refresh(); };
    const auto onTutorial = [this](const TutorialElement& step) {
        // Steps of other tutorials do not cause a refresh.
        if (step.Info().Type == TutorialTypes::UpgradeTutorial) {
            Refresh();
        }
    };
    _buttonElement->EnableStatusChanged().Subscribe(listening, refresh);
    StatKeys::CurrencyAmount.Changed().Subscribe(listening, refresh);
    TutorialController::WaitingForStart().Subscribe(listening, onTutorial);
    TutorialController::StepCompleted().Subscribe(listening, onTutorial);
    // Changes made while the element was disabled were not heard, so the badge is brought up to
    // date at once.
    Refresh();
}

void UpgradeNotificationElement::Refresh() {
    SetActive(CheckCondition(), navigation::LockTypes::UpgradeCondition);
}

bool UpgradeNotificationElement::CheckCondition() {
    const float coins = player::PlayerData::Instance().CurrencyAmount();
    const auto isAffordable = [coins](const UpgradeData& offer) {
        // A price of 100 with exactly 100 coins counts as affordable; an upgrade at its maximum
        // does not, however cheap.
        return offer.Level < offer.MaxLevel && offer.Price <= coins;
    };
    // The two plain checks come first, so the upgrades are gone through only when the badge could
    // show at all.
    return !TutorialController::TutorialInProgress() && _buttonElement->IsEnabled() &&
           std::ranges::any_of(UpgradeController::Enumerate(UpgradeController::GetPlayerUpgrades()), isAffordable);
}

} // namespace quendrix::progression
