/*
 * Hands the progression classes to the engine's ComponentTypes registry, in calls grouped by
 * feature: customisation, energy, lootboxes, quests, upgrades and tutorials. The classes go in as
 * template arguments, which is why the headers of all these features are included here while
 * component_types.h only forward-declares the registry. A new component of this module needs its
 * include above and its name in one of the calls. AddComponentTypes keeps no state itself and
 * works only on the registry that the caller passes.
 */
#include "progression/component_types.h"

#include "engine/scene/component_types.h"
#include "progression/customization/country_flags.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/panel/customization_elements.h"
#include "progression/customization/panel/customization_pack_displayer_element.h"
#include "progression/customization/panel/customization_panel.h"
#include "progression/customization/tournament_team_uniform_controller.h"
#include "progression/energy/energy_bar_element_behaviour.h"
#include "progression/energy/energy_controller.h"
#include "progression/energy/energy_reward_button_element.h"
#include "progression/lootboxes/lootbox_controller.h"
#include "progression/quests/quest_controller.h"
#include "progression/tutorials/tutorial_controller.h"
#include "progression/tutorials/upgrade_tutorials.h"
#include "progression/upgrades/elements/new_upgrade_menu_item_element.h"
#include "progression/upgrades/elements/upgrade_menu_elements.h"
#include "progression/upgrades/elements/upgrade_progress_elements.h"
#include "progression/upgrades/elements/upgrade_toggle_element.h"

namespace quendrix::progression {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<CustomizationController, TournamentCountryFlagsController, TournamentTeamUniformController>();
    // UpgradeToggleElement is listed here although its header lies in the upgrades folder, so do
    // not add it to the upgrades call as well.
    types.Add<CustomizationPanel, CustomizationElement, CustomizationTestElement, FullPurchaseCustomizationItem,
              CustomizationPackDisplayerElement, CustomizationNotificationElement, UpgradeToggleElement>();
    types.Add<EnergyBarElementBehaviour, EnergyController, EnergyRewardButtonElement>();
    types.Add<LootboxController>();
    types.Add<QuestController>();
    types.Add<UpgradeItemElement, UpgradeItemListElement, UpgradeMenuItemElement, RewardedUpgradeElement,
              NewUpgradeMenuItemElement, NewUsMainMenuUpgradeButtonsController, LevelRequiredUpgradeButton,
              UpgradeNotificationElement>();
    types.Add<TutorialController, ClickUpgradesButtonTutorial, BuyShootingUpgradeTutorial, NewUpgradeSystemTutorial>();
}

} // namespace quendrix::progression
