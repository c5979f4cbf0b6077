#pragma once

#include "engine/tween/tween.h"
#include "leaderboards/screens/league_table.h"
#include "navigation/panels/panel_view.h"

namespace quendrix::engine {
class Label;
}
namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::leaderboards {

class LeaderboardCellView;
class LeaderboardScrollerElement;

struct LeaderboardProgressPanelParams : navigation::PanelParamsOf<LeaderboardProgressPanelParams> {
    explicit LeaderboardProgressPanelParams(LeaderboardParams leaderboardData);

    LeaderboardParams LeaderboardData;
};

/// After a match that raised the player's rank: the League as it stood, then the player's row climbing to its place.
class LeaderboardProgressPanel final : public navigation::PanelView {
public:
    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const LeaderboardProgressPanelParams*>(&params) != nullptr;
    }
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;

    static void OnFailedToLoadData();
    void OnOkayButtonClicked();

private:
    void OnLoaded() override;
    void OnOpened() override;
    void OnUpdate() override { ShowRemainingTime(); }
    void ShowRemainingTime() const;

    engine::Routine ScrollAnimation();
    /// The row that climbs: the list's own, or the stand-alone one when that is out of sight.
    LeaderboardCellView& ShowClimbingCell() const;
    engine::Tween ScaleCell(const LeaderboardCellView& cell, const engine::Vec3& endScale) const;
    /// Carries the row to its place, and makes those that it passes give way.
    void MoveCells(const LeaderboardCellView& playerCell);
    engine::Routine AwaitTweens();
    void ShowNewRanking();
    /// 1 for a rise, -1 for a fall.
    int Direction() const { return _playerPreviousIndex >= _playerNewIndex ? 1 : -1; }

    engine::Ref<LeaderboardScrollerElement> _scroller;
    engine::Ref<LeaderboardCellView> _dummyPlayerCell;
    engine::Ref<engine::Object> _dummyCellDefaultPositionUp;
    engine::Ref<engine::Object> _dummyCellDefaultPositionDown;
    engine::Ref<engine::Label> _remainingTimeText;
    engine::Ref<navigation::ButtonElement> _okayButton;
    float _delay = 0;
    engine::Vec3 _scaleAmount{1};
    float _scaleDuration = 0;
    engine::Ease _scaleEase = engine::Ease::OutQuad;
    float _movementDuration = 0;
    engine::Ease _movementEase = engine::Ease::OutQuad;

    engine::DateTime _expireDateTime;
    LeagueTable _table;
    /// Rows of the table, separators counted.
    int _playerNewIndex = -1;
    int _playerPreviousIndex = -1;
    std::vector<engine::Tween> _tweens;
};

} // namespace quendrix::leaderboards
