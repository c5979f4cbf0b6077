/*
 * Plays the change of the player's rank: the table is first shown with the player at the old
 * place, then the row travels to the new one and the true ranking is loaded. Open works out both
 * indexes from the true table, and OnOpened starts ScrollAnimation or, without a player row, goes
 * straight to the final state. The routine and its helpers share _table, the two indexes and
 * _tweens, and Close can break off a run midway.
 */
#include "leaderboards/screens/leaderboard_progress_panel.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "gm_client/zan_gm.h"
#include "leaderboards/leaderboard_controller.h"
#include "leaderboards/screens/leaderboard_cell_view.h"
#include "leaderboards/screens/leaderboard_scroller_element.h"
#include "leaderboards/screens/remaining_time.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"

namespace quendrix::leaderboards {

using navigation::Nav;

LeaderboardProgressPanelParams::LeaderboardProgressPanelParams(LeaderboardParams leaderboardData)
    : PanelParamsOf(navigation::ContentTypes::LeaderboardProgressPanel), LeaderboardData(std::move(leaderboardData)) {}

void LeaderboardProgressPanel::Describe(engine::Fields& fields) {
    PanelView::Describe(fields);
    fields.Required("scroller", _scroller);
    fields.Required("dummyPlayerCell", _dummyPlayerCell);
    fields.Required("dummyCellDefaultPositionUp", _dummyCellDefaultPositionUp);
    fields.Required("dummyCellDefaultPositionDown", _dummyCellDefaultPositionDown);
    fields.Required("remainingTimeText", _remainingTimeText);
    fields.Required("okayButton", _okayButton);
    fields.Required("delay", _delay);
    fields.Required("scaleAmount", _scaleAmount);
    fields.Required("scaleDuration", _scaleDuration);
    fields.Required("scaleEase", _scaleEase);
    fields.Required("movementDuration", _movementDuration);
    fields.Required("movementEase", _movementEase);
}

void LeaderboardProgressPanel::OnLoaded() {
    _okayButton->Clicked().Subscribe(this, &LeaderboardProgressPanel::OnOkayButtonClicked);
}

void LeaderboardProgressPanel::Open(const navigation::PanelParamsPtr& params) {
    const LeaderboardParams& board = dynamic_cast<const LeaderboardProgressPanelParams&>(*params).LeaderboardData;
    _expireDateTime = board.ExpireDateTime;
    _table = LeagueTable(board);
    _playerNewIndex = _table.PlayerIndex();
    // Ranks count from 1 and places from 0, so rank 5 becomes place 4. A rank of 0 or less is
    // raised to 1 and gives place 0. IndexOfPlace then turns the place into a row index, because
    // separators take up indexes too.
    _playerPreviousIndex = _table.IndexOfPlace(std::max(board.PlayerPreviousRank, 1) - 1);
    ShowRemainingTime();
    // The end of a season closes the panel just as the button does.
    LeaderboardController::LeaderboardExpired().Subscribe(this, &LeaderboardProgressPanel::OnOkayButtonClicked);
    PanelView::Open(params);
}

void LeaderboardProgressPanel::OnOpened() {
    if (_playerNewIndex < 0) {
        ShowNewRanking();
    } else {
        StartRoutine(ScrollAnimation());
    }
    PanelView::OnOpened();
}

void LeaderboardProgressPanel::ShowRemainingTime() const {
    _remainingTimeText->SetText(RemainingTimeText(_expireDateTime - gm_client::ZanGm::ServerTimeNow()));
}

engine::Routine LeaderboardProgressPanel::ScrollAnimation() {
    // Puts the player at the previous index until the second swap below, which is why
    // ShowClimbingCell looks for the row there.
    _table.SwapPlayerRank(_playerNewIndex, _playerPreviousIndex);
    _scroller->Initialize(_table, /*snappingEnable=*/false, /*animateInternal=*/false);
    // Initialize has just focused the player's old place. This moves the view to the destination
    // instead, so the old place may be out of sight.
    _scroller->ReloadData(_playerNewIndex);
    _scroller->Enable(false);
    co_await engine::WaitForSeconds(_delay);

    const LeaderboardCellView& cell = ShowClimbingCell();
    _tweens = {ScaleCell(cell, _scaleAmount)};
    co_await AwaitTweens();
    MoveCells(cell);
    co_await AwaitTweens();
    _tweens = {ScaleCell(cell, engine::Vec3(1))};
    co_await AwaitTweens();

    _table.SwapPlayerRank(_playerPreviousIndex, _playerNewIndex);
    ShowNewRanking();
}

LeaderboardCellView& LeaderboardProgressPanel::ShowClimbingCell() const {
    if (LeaderboardCellView* own = _scroller->GetCellAtIndex(_playerPreviousIndex)) {
        own->GetObject().SetAsLastSibling();
        return *own;
    }
    _dummyPlayerCell->SetData(*_scroller, _table.At(_playerPreviousIndex));
    engine::Object& dummy = _dummyPlayerCell->GetObject();
    dummy.SetPosition((Direction() > 0 ? _dummyCellDefaultPositionDown : _dummyCellDefaultPositionUp)->Position());
    // An animation broken off by Close can leave the row at another scale.
    dummy.SetLocalScale(engine::Vec3(1));
    dummy.SetActive(true);
    return *_dummyPlayerCell;
}

engine::Tween LeaderboardProgressPanel::ScaleCell(const LeaderboardCellView& cell, const engine::Vec3& endScale) const {
    return engine::TweenScale(cell.GetObject(), endScale, _scaleDuration).SetEase(_scaleEase);
}

void LeaderboardProgressPanel::MoveCells(const LeaderboardCellView& playerCell) {
    _tweens.clear();
    if (const LeaderboardCellView* place = _scroller->GetCellAtIndex(_playerNewIndex)) {
        _tweens.push_back(
            engine::TweenPosition(playerCell.GetObject(), place->GetObject().Position(), _movementDuration)
                .SetEase(_movementEase));
    }
    // For a climb from index 5 to 2, the rows at 2, 3 and 4 each move down one pitch. If index 4
    // is a separator, it has no row cell and is skipped, while row 3 moves two pitches to land on
    // 5. The inner search goes no further than the player's row at _playerPreviousIndex.
    for (int index = _playerNewIndex; index != _playerPreviousIndex; index += Direction()) {
        const LeaderboardCellView* passed = _scroller->GetCellAtIndex(index);
        if (passed == nullptr) {
            continue;
        }
        // Separators stay put, so a row jumps over them.
        int rows = Direction();
        while (!_table.At(index + rows)) {
            rows += Direction();
        }
        engine::RectTransform& rect = passed->GetRectTransform();
        const float y = rect.AnchoredPosition().y - static_cast<float>(rows) * _scroller->RowPitch();
        _tweens.push_back(engine::TweenAnchoredY(rect, y, _movementDuration).SetEase(_movementEase));
    }
}

engine::Routine LeaderboardProgressPanel::AwaitTweens() {
    // An empty list ends the wait at once, as when MoveCells found no row in sight.
    co_await engine::WaitUntil([this] { return std::ranges::none_of(_tweens, &engine::Tween::IsActive); });
}

void LeaderboardProgressPanel::ShowNewRanking() {
    _dummyPlayerCell->GetObject().SetActive(false);
    // The scroller needs the final table before InitPlayerCellClone, which fills the docked copy
    // from it.
    _scroller->SetDataAfterAnimation(_table);
    _scroller->InitPlayerCellClone();
    _scroller->Enable(true);
}

void LeaderboardProgressPanel::OnFailedToLoadData() {
    Nav::Overlay()->Open(navigation::InGameContentTypes::NoInternetOverlay);
}

void LeaderboardProgressPanel::OnOkayButtonClicked() {
    ClosePanel();
}

void LeaderboardProgressPanel::Close() {
    // Stopped before the tweens are killed: the routine waits for them to become inactive and
    // could otherwise go on to its next stage.
    StopAllRoutines();
    std::ranges::for_each(std::exchange(_tweens, {}), &engine::Tween::Kill);
    _dummyPlayerCell->GetObject().SetActive(false);
    _scroller->ClearAll();
    LeaderboardController::LeaderboardExpired().Unsubscribe(this, &LeaderboardProgressPanel::OnOkayButtonClicked);
    PanelView::Close();
    OnClosed();
}

} // namespace quendrix::leaderboards
