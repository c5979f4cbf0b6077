/*
 * Declares the panel that lies over a match and the parameters that carry both teams to it.
 * Whoever opens the panel passes an InGamePanelParams, and from then until Close it is driven by
 * match events, closing popups and reports about the banner.
 */
#pragma once

#include "match/match_types.h"
#include "match/teams/team_data.h"
#include "navigation/panels/panel_view.h"

namespace quendrix::engine {
class Label;
}
namespace quendrix::match {
class GameStartAnimationBehaviour;
class GoalAnimBehaviour;
} // namespace quendrix::match

namespace quendrix::screens {

class BallIndicator;
class SingleScoreContainerBehaviour;

struct InGamePanelParams : navigation::PanelParamsOf<InGamePanelParams> {
    // Takes both teams by value and moves them in, so the panel's parameters hold their own
    // copies.
    InGamePanelParams(match::TeamData home, match::TeamData away)
        : PanelParamsOf(navigation::ContentTypes::InGamePanel),
          HomeTeamData(std::move(home)),
          AwayTeamData(std::move(away)) {}

    match::TeamData HomeTeamData;
    match::TeamData AwayTeamData;
};

/// What lies over a match, from the lineup to the final whistle. It takes no taps: they all steer the footballer.
class InGamePanel final : public navigation::PanelView {
public:
    void Describe(engine::Fields& fields) override;

    // Tests for the very type that Open casts to, so parameters accepted here cannot make that
    // cast throw.
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const InGamePanelParams*>(&params) != nullptr;
    }
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;

private:
    void SubscribeEvents();
    void UnSubscribeEvents();
    void OnPresetsInitialized(int homePreset, int awayPreset);
    void OnMatchStarted();
    void OnKickOffDone();
    void OnGoalScored();
    void ShowGoal();
    void OnOverTime();
    void OnTimeUp();

    void OnAllPopupsClosed();
    engine::Routine ShowBannerAfterKickOff();
    void BannerVisibilityChanged(bool opened);

    engine::Ref<BallIndicator> _ballIndicator;
    engine::Ref<match::GoalAnimBehaviour> _goalTextBehaviour;
    engine::Ref<engine::Object> _timesUpContainer;
    engine::Ref<match::GameStartAnimationBehaviour> _startAnimation;
    engine::Ref<SingleScoreContainerBehaviour> _singleScoreContainerBehaviour;
    engine::Ref<engine::Label> _minePresetText;
    engine::Ref<engine::Label> _theirPresetText;

    // Set when the match starts and cleared by Close; the banner's routine waits for it.
    bool _matchStarted = false;
    // While it runs, the banner is held back and no second wait is started.
    engine::RoutineHandle _bannerDelayRoutine;
};

} // namespace quendrix::screens
