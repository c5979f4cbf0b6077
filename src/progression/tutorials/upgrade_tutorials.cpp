/*
 * Defines the concrete tutorial steps, which differ in how they find their target. Each waits for
 * its own panel, looks the target up among the objects built there, and passes it to PointAt,
 * which does the rest. The two steps that ask for an upgrade can also make it free, so that the
 * player is able to finish them.
 */
#include "progression/tutorials/upgrade_tutorials.h"

#include "engine/core/log.h"
#include "navigation/content/content_types.h"
#include "navigation/elements/button_element.h"
#include "progression/upgrades/elements/new_upgrade_menu_item_element.h"
#include "progression/upgrades/elements/upgrade_progress_elements.h"

namespace quendrix::progression {

using navigation::ContentTypes;

void ClickUpgradesButtonTutorial::Describe(engine::Fields& fields) {
    // The base fields, such as the id and the hand, are needed by each step, so an override has to
    // call this as well.
    TutorialElement::Describe(fields);
    fields.Required("targetButtons", _targetButtons);
}

void ClickUpgradesButtonTutorial::InitiateTutorial() {
    WhenPanelIsFree(ContentTypes::MainMenuPanel, [this](engine::Object& menu) {
        for (const std::string& path : _targetButtons) {
            // A layout that is not in use may lack its path or have its button inactive, so both
            // are tested. The object found must carry a ButtonElement, which is dereferenced
            // unchecked.
            if (engine::Object* button = menu.Find(path); button != nullptr && button->IsActiveInHierarchy()) {
                PointAt(*button->GetComponent<navigation::ButtonElement>(), *button);
            }
        }
    });
}

void BuyShootingUpgradeTutorial::Describe(engine::Fields& fields) {
    TutorialElement::Describe(fields);
    fields.Required("targetUpgradeIndex", _targetUpgradeIndex);
}

void BuyShootingUpgradeTutorial::InitiateTutorial() {
    WhenPanelIsFree(ContentTypes::UpgradePanel, [this](const engine::Object& panel) {
        // The index counts the items in the order in which the panel's children are returned, so
        // rearranging the panel can change the target.
        UpgradeMenuItemElement& item = *panel.GetComponentsInChildren<UpgradeMenuItemElement>().at(_targetUpgradeIndex);
        if (item.Maxed()) {
            return;
        }
        // Works on a copy, so the zero price takes effect only through SetData, which runs before
        // the player is pointed at the button.
        UpgradeData offer = item.Data();
        offer.Price = 0;
        item.SetData(offer);
        PointAt(item.BuyButton(), item.GetObject());
    });
}

void NewUpgradeSystemTutorial::Describe(engine::Fields& fields) {
    TutorialElement::Describe(fields);
    fields.Required("targetUpgradeType", _targetUpgradeType);
}

void NewUpgradeSystemTutorial::InitiateTutorial() {
    WhenPanelIsFree(ContentTypes::NewUpgradeSystemMainMenuPanel,
                    [this](const engine::Object& menu) { PointAtTrack(menu); });
}

void NewUpgradeSystemTutorial::PointAtTrack(const engine::Object& menu) {
    const std::vector tracks = menu.GetComponentsInChildren<NewUpgradeMenuItemElement>();
    // Matches by upgrade type, not by position, so the tracks can be reordered freely. If two
    // share a type, the first is taken.
    const auto found = std::ranges::find(tracks, _targetUpgradeType, &NewUpgradeMenuItemElement::UpgradeType);
    if (found == tracks.end() || (*found)->Maxed()) {
        engine::Log::Warning("Target Upgrade Button Not Found");
        return;
    }
    // Kept for OnUpdate, which does nothing until a track has been chosen.
    _targetUpgrade = *found;
    PointAt(_targetUpgrade->UpgradeButtonElement(), _targetUpgrade->GetObject());
}

// Checked on each update and not just once at the start, so it also covers a button that becomes
// disabled while the step is waiting for its tap.
void NewUpgradeSystemTutorial::OnUpdate() {
    // Nothing else can be tapped, so a step that needs a video when there is none would trap the player.
    if (_targetUpgrade && !_targetUpgrade->UpgradeButtonElement().IsEnabled()) {
        _targetUpgrade->MakeCurrentUpgradeFree();
    }
}

} // namespace quendrix::progression
