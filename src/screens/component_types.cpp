/*
 * Registers the component types of the screens with the engine, all through one call. Some are
 * listed directly, grouped by the screen they serve, and the same registry is then passed on for
 * the menu and match screens.
 */
#include "screens/component_types.h"

#include "engine/scene/component_types.h"
#include "screens/language_controller.h"
#include "screens/match_screen_types.h"
#include "screens/menu/menu_types.h"
#include "screens/quests/quest_elements.h"
#include "screens/quests/quest_panel.h"
#include "screens/rewards/item_unlock_behaviour.h"
#include "screens/rewards/lootbox_popup.h"
#include "screens/rewards/reward_ad_popup.h"
#include "screens/unlock/unlock_popup.h"
#include "screens/upgrades/rewarded_upgrade_popup.h"
#include "screens/upgrades/upgrade_panel.h"

namespace quendrix::screens {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<LanguageController>();
    types.Add<QuestPanel, QuestInfoBehaviour, QuestInfoContainerBehaviour, TaskProgressInfoElement>();
    types.Add<UpgradePanel, RewardedUpgradePopup>();
    types.Add<LootboxPopup, UnlockPopup, RewardAdPopup, ItemUnlockBehaviour>();
    // Menu and match types are added by their own functions, so extend those lists there.
    AddMenuTypes(types);
    AddMatchScreenTypes(types);
}

} // namespace quendrix::screens
