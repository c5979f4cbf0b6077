#pragma once

#include "navigation/panels/panel_view.h"
#include "screens/result/game_over_panel_params.h"

namespace quendrix::screens {

/// The result of a match, what it earned, and the ways on.
class GameOverPanel : public navigation::PanelView {
public:
    static engine::Event<>& HomeButtonClicked();
    static engine::Event<>& CoinRushButtonClicked();
    /// True for a rematch, earned with a video; false for the next match.
    static engine::Event<bool>& ContinueButtonClicked();
    /// A loss or a draw stands: its rematch has lapsed or was turned down, or the application quits.
    static engine::Event<>& RematchOptionsExpired();
    /// A video multiplied the reward. Carries the coins and the league points as they were earned, and the multiplier.
    static engine::Event<float, int, int>& RewardMultiplied();
};

} // namespace quendrix::screens
