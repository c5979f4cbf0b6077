/*
 * Fills one leaderboard page from a LeaderboardParams, keeps its countdown current, and restyles a
 * tab's toggle when it changes. Initialize chooses between the list and the try-again text, and
 * the readiness it stores decides whether later updates touch the countdown. The toggle part works
 * apart from the page: it hears its own control's ValueChanged and passes the change on through a
 * shared event.
 */
#include "leaderboards/screens/leaderboard_element.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gm_client/zan_gm.h"
#include "leaderboards/leaderboard_controller.h"
#include "leaderboards/screens/leaderboard_scroller_element.h"
#include "leaderboards/screens/remaining_time.h"

namespace quendrix::leaderboards {
namespace {

// Held through engine::State, so Clicked() hands out one event for all toggles, and a listener
// tells them apart by the element argument.
struct Statics {
    engine::Event<LeaderboardToggleElement&, bool> toggleClicked;
};

} // namespace

void LeaderboardElement::Describe(engine::Fields& fields) {
    fields.Required("tryAgainText", _tryAgainText);
    fields.Required("remainingTimeText", _remainingTimeText);
    fields.Required("scrollerController", _scrollerController);
    fields.Required("topTextContainer", _topTextContainer);
    fields.Required("regionFlagImage", _regionFlagImage);
}

void LeaderboardElement::Initialize(const LeaderboardParams& data) {
    _isReady = data.Ready;
    _scrollerController->GetObject().SetActive(_isReady);
    _topTextContainer->SetActive(_isReady);
    _tryAgainText->SetActive(!_isReady);
    if (!_isReady) {
        engine::Log::Warning(fmt::format("{} league is not ready.", fmt::underlying(data.Mode)));
        return;
    }
    // ShowRemainingTime subtracts from this field, so it must be set first. A board that is not
    // ready leaves the earlier value in place.
    _expireDateTime = data.ExpireDateTime;
    ShowRemainingTime();
    SetCountryFlagIfRegional(data.Mode);
    _scrollerController->Initialize(LeagueTable(data), /*snappingEnable=*/true, /*animateInternal=*/true);
}

void LeaderboardElement::SetCountryFlagIfRegional(LeaderboardModes mode) const {
    const LeaderboardController& boards = *LeaderboardController::Instance();
    // The flag is hidden in two cases: the mode is not Regional, or the controller has no Regional
    // board. The region is read from the controller's board, not from the data given to
    // Initialize.
    const auto board = mode == LeaderboardModes::Regional ? boards.GetLeaderboardByMode(mode) : nullptr;
    _regionFlagImage->GetObject().SetActive(board != nullptr);
    if (board) {
        _regionFlagImage->SetSprite(boards.CountryFlags().GetFlag(board->Data.Region));
    }
}

void LeaderboardElement::ShowRemainingTime() const {
    if (_isReady) {
        _remainingTimeText->SetText(RemainingTimeText(_expireDateTime - gm_client::ZanGm::ServerTimeNow()));
    }
}

engine::Event<LeaderboardToggleElement&, bool>& LeaderboardToggleElement::Clicked() {
    return engine::State<Statics>().toggleClicked;
}

void LeaderboardToggleElement::Describe(engine::Fields& fields) {
    fields.Required("activeBackGround", _activeBackGround);
    fields.Required("activeText", _activeText);
    fields.Required("toggle", _toggle);
}

void LeaderboardToggleElement::OnLoaded() {
    _toggle->ValueChanged().Subscribe(this, &LeaderboardToggleElement::OnToggled);
}

void LeaderboardToggleElement::OnToggled(bool isOn) {
    _activeBackGround->SetActive(isOn);
    _activeText->SetAlpha(isOn ? 1 : 0.5F);
    _activeText->SetFontSize(isOn ? 40 : 35);
    // Raised for switching off as well as on, so a listener has to check the flag.
    Clicked().Raise(*this, isOn);
}

} // namespace quendrix::leaderboards
