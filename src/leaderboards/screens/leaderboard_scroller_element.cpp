/*
 * Serves a LeagueTable to a list view, scrolls to the player and docks a copy of the player's row
 * at an edge when the real one is out of sight. Loading a table leads through ReloadData and
 * IndexToPercentage to the list, which gets its cells from GetCellView. On late updates with
 * snapping on, WantedDock compares the real row with the two edges and ShowDock applies the
 * answer. Docking has no effect until InitPlayerCellClone has made the copy, which takes its data
 * from the current table.
 */
#include "leaderboards/screens/leaderboard_scroller_element.h"

#include "engine/ui/image.h"
#include "leaderboards/screens/leaderboard_cell_view.h"

namespace quendrix::leaderboards {
namespace {

/// So many rows are in sight at either end without scrolling.
constexpr int kRowsAtAnEnd = 6;

} // namespace

void LeaderboardScrollerElement::Describe(engine::Fields& fields) {
    fields.Required("listView", _listView);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("leaderboardCellViewTemplate", _leaderboardCellViewTemplate);
    fields.Required("rankZoneCellViewTemplate", _rankZoneCellViewTemplate);
    fields.Required("rowHeight", _rowHeight);
    fields.Required("linearVelocityThresholdForClickEvent", _linearVelocityThresholdForClickEvent);
    fields.Required("maskImage", _maskImage);
    fields.Required("defaultMaskSprite", _defaultMaskSprite);
    fields.Required("snapMaskSprite", _snapMaskSprite);
    fields.Required("snapMaskSpriteReverse", _snapMaskSpriteReverse);
    fields.Required("topCellPosition", _topCellPosition);
    fields.Required("bottomCellPosition", _bottomCellPosition);
}

void LeaderboardScrollerElement::Initialize(LeagueTable table, bool snappingEnable, bool animateInternal) {
    _animateInternal = animateInternal;
    SetSnappingEnabled(snappingEnable);
    SetDataAfterAnimation(std::move(table));
}

void LeaderboardScrollerElement::SetDataAfterAnimation(LeagueTable table) {
    _table = std::move(table);
    FocusPlayerAfterInitialized();
}

void LeaderboardScrollerElement::OnEnable() {
    // The progress panel passes false, so showing its list again does not pull the view back to
    // the player.
    if (_animateInternal) {
        FocusPlayerAfterInitialized();
    }
}

float LeaderboardScrollerElement::IndexToPercentage(int index) const {
    // Also takes a negative index, as for a table without the player, and shows the top. In a
    // short list this test wins over the next: with 8 rows, index 3 gives 0.
    if (index < kRowsAtAnEnd) {
        return 0;
    }
    if (index > _table.Count() - kRowsAtAnEnd) {
        return 1;
    }
    // Counts the spacing between rows but none after the last. With row height 100, spacing 10 and
    // 50 rows, index 20 gives 2300 / 5490, about 0.42. The tests above let an index through just
    // when there are at least 12 rows.
    const auto heightOf = [this](int rows) { return RowPitch() * static_cast<float>(rows) - _listView->Spacing(); };
    return heightOf(index + 1) / heightOf(_table.Count());
}

engine::ListCell& LeaderboardScrollerElement::GetCellView(engine::ListView& list, int dataIndex) {
    if (const LeagueTable::Row& row = _table.At(dataIndex)) {
        auto& cell = list.TakeCell<LeaderboardCellView>(_leaderboardCellViewTemplate);
        cell.SetData(*this, row);
        return cell;
    }
    auto& separator = list.TakeCell<LeaderboardZoneCellView>(_rankZoneCellViewTemplate);
    // A separator at any other index than the promotion one is shown as relegation.
    separator.SetData(dataIndex == _table.PromotionIndex());
    return separator;
}

LeaderboardCellView* LeaderboardScrollerElement::GetCellAtIndex(int index) const {
    return dynamic_cast<LeaderboardCellView*>(_listView->CellAt(index));
}

void LeaderboardScrollerElement::Enable(bool enable) {
    _scrollRect->SetEnabled(enable);
    _listView->SetEnabled(enable);
    // Turning the list on also turns snapping on, whatever Initialize was given. The progress
    // panel relies on this after its animation.
    SetSnappingEnabled(enable);
    _enabledChanged.Raise(enable);
}

bool LeaderboardScrollerElement::IsScrolling() const {
    return _listView->IsScrolling() && std::abs(_listView->LinearVelocity()) > _linearVelocityThresholdForClickEvent;
}

void LeaderboardScrollerElement::InitPlayerCellClone() {
    if (!_playerCellClone) {
        _playerCellClone = &_leaderboardCellViewTemplate.Instantiate<LeaderboardCellView>(_topCellPosition.Get());
    }
    // Without a player row the copy is not refilled, and it stays hidden because WantedDock then
    // answers None.
    if (const int index = _table.PlayerIndex(); index >= 0) {
        _playerCellClone->SetData(*this, _table.At(index));
    }
    ShowDock(Dock::None);
}

void LeaderboardScrollerElement::SetSnappingEnabled(bool enabled) {
    _snappingEnabled = enabled;
    ShowDock(Dock::None);
}

void LeaderboardScrollerElement::OnLateUpdate() {
    if (_snappingEnabled) {
        ShowDock(WantedDock());
    }
}

LeaderboardScrollerElement::Dock LeaderboardScrollerElement::WantedDock() const {
    const int index = _table.PlayerIndex();
    if (index < 0) {
        return Dock::None;
    }
    const LeaderboardCellView* cell = PlayerCellView();
    // With no cell to measure, the row's index against the first visible one tells which side it
    // left by.
    if (cell == nullptr) {
        return index < _listView->FirstVisibleIndex() ? Dock::Top : Dock::Bottom;
    }
    // At the very end of the list the row and its dock coincide, but for rounding.
    constexpr float kSlack = 0.5F;
    const float y = cell->GetObject().Position().y;
    // With the top dock at y 300, a row at 300.4 still counts as in place, and one at 300.6 is
    // docked.
    if (y > _topCellPosition->Position().y + kSlack) {
        return Dock::Top;
    }
    return y < _bottomCellPosition->Position().y - kSlack ? Dock::Bottom : Dock::None;
}

void LeaderboardScrollerElement::ShowDock(Dock dock) const {
    // Snapping can be switched before the copy has been made.
    if (!_playerCellClone) {
        return;
    }
    engine::Object& clone = _playerCellClone->GetObject();
    clone.SetActive(dock != Dock::None);
    if (dock == Dock::None) {
        _maskImage->SetSprite(_defaultMaskSprite);
        return;
    }
    const bool atTop = dock == Dock::Top;
    clone.SetParent((atTop ? _topCellPosition : _bottomCellPosition).Get(), engine::Keep::LocalPose);
    _maskImage->SetSprite(atTop ? _snapMaskSprite : _snapMaskSpriteReverse);
}

} // namespace quendrix::leaderboards
