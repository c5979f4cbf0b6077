#include "screens/component_types.h"

#include "engine/scene/component_types.h"
#include "screens/language_controller.h"
#include "screens/match_screen_types.h"
#include "screens/menu/menu_types.h"
#include "screens/quests/quest_elements.h"
#include "screens/quests/quest_panel.h"
#include "screens/upgrades/rewarded_upgrade_popup.h"
#include "screens/upgrades/upgrade_panel.h"

namespace quendrix::screens {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<LanguageController>();
    types.Add<QuestPanel, QuestInfoBehaviour, QuestInfoContainerBehaviour, TaskProgressInfoElement>();
    types.Add<UpgradePanel, RewardedUpgradePopup>();
    AddMenuTypes(types);
    AddMatchScreenTypes(types);
}

} // namespace quendrix::screens
