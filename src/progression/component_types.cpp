#include "progression/component_types.h"

#include "engine/scene/component_types.h"
#include "progression/customization/country_flags.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/tournament_team_uniform_controller.h"
#include "progression/energy/energy_bar_element_behaviour.h"
#include "progression/energy/energy_controller.h"
#include "progression/energy/energy_reward_button_element.h"
#include "progression/quests/quest_controller.h"

namespace quendrix::progression {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<CustomizationController, TournamentCountryFlagsController, TournamentTeamUniformController>();
    types.Add<EnergyBarElementBehaviour, EnergyController, EnergyRewardButtonElement>();
    types.Add<QuestController>();
}

} // namespace quendrix::progression
