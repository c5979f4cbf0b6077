#pragma once

#include "engine/ui/controls/list_view.h"
#include "leaderboards/screens/league_table.h"

namespace quendrix::engine {
class Image;
}

namespace quendrix::leaderboards {

class LeaderboardCellView;

/// The scrolling list of one board. While the player's own row is out of sight, a copy of it is docked at that edge.
class LeaderboardScrollerElement final : public engine::UiElement, public engine::ListDataSource {
public:
    void Describe(engine::Fields& fields) override;

    /// Opens at the player's row; with `animateInternal`, it goes back there whenever it is shown again.
    void Initialize(LeagueTable table, bool snappingEnable, bool animateInternal);
    void SetDataAfterAnimation(LeagueTable table);
    void FocusPlayerAfterInitialized() { ReloadData(_table.PlayerIndex()); }
    /// Fills the rows afresh, with that one in sight.
    void ReloadData(int index) { _listView->ReloadData(IndexToPercentage(index)); }
    /// 0 is the top and 1 the bottom.
    float IndexToPercentage(int index) const;
    void Snap() { _listView->Snap(); }
    void ClearAll() { _listView->ClearAll(); }

    /// Makes or refills the docked copy.
    void InitPlayerCellClone();
    bool SnappingEnabled() const { return _snappingEnabled; }
    void SetSnappingEnabled(bool enabled);

    /// While it is off the list neither scrolls nor takes taps, and its rows may be moved about.
    void Enable(bool enable);
    engine::Event<bool>& Enabled() { return _enabledChanged; }
    /// Too fast for a tap to be meant for a row.
    bool IsScrolling() const;

    /// Null for a separator and for a row out of sight.
    LeaderboardCellView* GetCellAtIndex(int index) const;
    LeaderboardCellView* PlayerCellView() const { return GetCellAtIndex(_table.PlayerIndex()); }
    /// From one row to the next.
    float RowPitch() const { return _rowHeight + _listView->Spacing(); }

    int GetNumberOfCells() const override { return _table.Count(); }
    float GetCellViewSize(int /*dataIndex*/) const override { return _rowHeight; }
    engine::ListCell& GetCellView(engine::ListView& list, int dataIndex) override;

private:
    enum class Dock { None, Top, Bottom };

    /// After the list has placed its rows.
    int ExecutionOrder() const override { return 2; }
    void OnLoaded() override { _listView->SetDataSource(this); }
    void OnEnable() override;
    void OnLateUpdate() override;

    Dock WantedDock() const;
    void ShowDock(Dock dock) const;

    engine::Ref<engine::ListView> _listView;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Template _leaderboardCellViewTemplate;
    engine::Template _rankZoneCellViewTemplate;
    float _rowHeight = 0;
    float _linearVelocityThresholdForClickEvent = 0;
    engine::Ref<engine::Image> _maskImage;
    engine::SpritePtr _defaultMaskSprite;
    engine::SpritePtr _snapMaskSprite;
    engine::SpritePtr _snapMaskSpriteReverse;
    /// Two rectangles of a row's size.
    engine::Ref<engine::Object> _topCellPosition;
    engine::Ref<engine::Object> _bottomCellPosition;

    LeagueTable _table;
    engine::Ref<LeaderboardCellView> _playerCellClone;
    bool _animateInternal = false;
    bool _snappingEnabled = false;
    engine::Event<bool> _enabledChanged;
};

} // namespace quendrix::leaderboards
