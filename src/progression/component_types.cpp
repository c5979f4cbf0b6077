#include "progression/component_types.h"

#include "engine/scene/component_types.h"
#include "progression/customization/country_flags.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/tournament_team_uniform_controller.h"

namespace quendrix::progression {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<CustomizationController, TournamentCountryFlagsController, TournamentTeamUniformController>();
}

} // namespace quendrix::progression
