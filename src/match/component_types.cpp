/*
 * Adds the match's component classes to the registry it is given, some listed here and the rest
 * through AddPitchTypes, so that a single call from outside covers both groups and a new class
 * needs only its place in one of them.
 */
#include "match/component_types.h"

#include "engine/scene/component_types.h"
#include "match/game_base_ui_controller.h"
#include "match/game_controller.h"
#include "match/lineup/game_start_opponent_search_animation_behaviour.h"
#include "match/lineup/team_info_container_element.h"
#include "match/overlays/title_animations.h"
#include "match/pitch_types.h"
#include "match/scene_controller.h"

namespace quendrix::match {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<GameBaseUiController, GameController, SceneController, SimulationConfig>();
    types.Add<GameStartAnimationBehaviour, GameStartOpponentSearchAnimationBehaviour, TeamInfoContainerElement>();
    types.Add<GoalAnimBehaviour, TimeUpAnimBehaviour>();
    AddPitchTypes(types);
}

} // namespace quendrix::match
