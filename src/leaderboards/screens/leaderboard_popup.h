#pragma once

#include "engine/scene/template.h"
#include "leaderboards/model/leaderboard_params.h"
#include "navigation/overlays/overlay_view.h"
#include "navigation/popups/async_popup_view.h"

namespace quendrix::navigation {
class TabControl;
class TabItem;
} // namespace quendrix::navigation

namespace quendrix::leaderboards {

class LeaderboardElement;

struct LeaderboardPopupParams final : navigation::AsyncPopupParams {
    LeaderboardPopupParams();
};

class LeaderboardLoadingOverlay final : public navigation::OverlayView {};

/// The player's boards, a tab each. It fetches their rankings before it appears, and closes when a season ends.
class LeaderboardPopup final : public navigation::AsyncPopupView {
public:
    void Describe(engine::Fields& fields) override;
    void Open(const navigation::PopupParamsPtr& params) override;
    void Close() override;

    /// The boards of the last fetch, the League first.
    std::vector<LeaderboardParams> LeagueData;

private:
    bool CheckRequiredConditions(const navigation::AsyncPopupParamsPtr& params) override;
    engine::Routine InitializeContent() override;
    void OnOpened() override;

    void InitTabControl();
    static void SetTableTexts(const navigation::TabItem& tab, LeaderboardModes mode);
    void OnLeaderboardExpired();

    engine::Ref<navigation::TabControl> _tabControl;
    engine::Template _leaderboardElementTemplate;
    std::vector<engine::Ref<LeaderboardElement>> _leaderboardElements;
    int _lastActiveTabIndex = 0;
};

} // namespace quendrix::leaderboards
