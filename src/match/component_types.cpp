#include "match/component_types.h"

#include "engine/scene/component_types.h"
#include "match/game_base_ui_controller.h"
#include "match/game_controller.h"
#include "match/pitch_types.h"
#include "match/scene_controller.h"

namespace quendrix::match {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<GameBaseUiController, GameController, SceneController, SimulationConfig>();
    AddPitchTypes(types);
}

} // namespace quendrix::match
