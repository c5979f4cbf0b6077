/*
 * Hands the component classes of the HUD, the level bar and the result screens to the type table
 * as template arguments, which is why their headers are included here.
 */
#include "screens/match_screen_types.h"

#include "engine/scene/component_types.h"
#include "screens/hud/ball_indicator.h"
#include "screens/hud/drag_to_move_element.h"
#include "screens/hud/in_game_panel.h"
#include "screens/hud/single_score_container_behaviour.h"
#include "screens/hud/tutorial_behaviour.h"
#include "screens/hud/tutorial_count_down_behaviour.h"
#include "screens/level_bar/arrow_behaviour.h"
#include "screens/level_bar/level_bar_element.h"
#include "screens/result/result_elements.h"
#include "screens/result/tap_timing_game_over_panel.h"

namespace quendrix::screens {

void AddMatchScreenTypes(engine::ComponentTypes& types) {
    // Each call adds its classes to the same table; the HUD classes are merely spread over two
    // calls.
    types.Add<BallIndicator, InGamePanel, SingleScoreContainerBehaviour>();
    types.Add<DragToMoveElement, TutorialBehaviour, TutorialCountDownBehaviour>();
    types.Add<ArrowBehaviour, LevelBarElement>();
    types.Add<GameOverPanel, GameOverPanelCurrencyElement, GoalerInfoElement, ResultElement, TapTimingGameOverPanel>();
}

} // namespace quendrix::screens
