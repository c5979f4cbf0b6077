/*
 * Passes the leaderboards' component classes to the ComponentTypes object that the caller
 * supplies. The one function keeps no state of its own and works only through that reference, with
 * related classes grouped into shared Add calls.
 */
#include "leaderboards/component_types.h"

#include "engine/scene/component_types.h"
#include "leaderboards/leaderboard_controller.h"
#include "leaderboards/rewards/claim_reward_popup.h"
#include "leaderboards/screens/leaderboard_cell_view.h"
#include "leaderboards/screens/leaderboard_element.h"
#include "leaderboards/screens/leaderboard_popup.h"
#include "leaderboards/screens/leaderboard_progress_panel.h"
#include "leaderboards/screens/leaderboard_scroller_element.h"
#include "leaderboards/screens/level_required_leaderboard_button.h"
#include "leaderboards/screens/player_info_overlay.h"

namespace quendrix::leaderboards {

// A new component class of this module has to join one of these lists, with its header included
// above.
void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<LeaderboardController>();
    types.Add<ClaimRewardPopup, KivRewardElement, KivRewardPopup>();
    types.Add<LeaderboardCellView, LeaderboardScrollerElement, LeaderboardZoneCellView>();
    types.Add<LeaderboardElement, LeaderboardLoadingOverlay, LeaderboardPopup, LeaderboardToggleElement>();
    types.Add<LeaderboardProgressPanel, LevelRequiredLeaderboardButton>();
    types.Add<PlayerInfoOverlay, UpgradesPlayerInfoOverlay>();
}

} // namespace quendrix::leaderboards
