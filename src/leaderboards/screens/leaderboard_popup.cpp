/*
 * Fetches the rankings, then shows a page for each board and reopens at the tab that was last in
 * use. Control runs from the condition check through InitializeContent, which fills LeagueData, to
 * Open, which fills the tabs and pages from it, and OnOpened, which prepares the docked player
 * rows. An index means the same board in LeagueData, the tab items and _leaderboardElements.
 */
#include "leaderboards/screens/leaderboard_popup.h"

#include "ads/zan_ad_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "foundation/network/internet_connection_controller.h"
#include "leaderboards/leaderboard_controller.h"
#include "leaderboards/screens/leaderboard_element.h"
#include "leaderboards/screens/leaderboard_scroller_element.h"
#include "navigation/nav.h"
#include "navigation/tabs/tab_control.h"
#include "player/config/game_config.h"
#include "screens/menu/main_menu_panel.h"

namespace quendrix::leaderboards {
namespace {

using navigation::ContentTypes;
using navigation::Nav;

void ShowNoInternet() {
    Nav::Overlay()->Open(navigation::InGameContentTypes::NoInternetOverlay);
}

} // namespace

// The base gets no deadline; InitializeContent times the wait itself.
LeaderboardPopupParams::LeaderboardPopupParams()
    : AsyncPopupParams(ContentTypes::LeaderboardPopup, kNoDeadline, /*showLoadingOverlay=*/true,
                       ContentTypes::LeaderboardLoadingOverlay) {}

void LeaderboardPopup::Describe(engine::Fields& fields) {
    AsyncPopupView::Describe(fields);
    fields.Required("tabControl", _tabControl);
    fields.Required("leaderboardElementTemplate", _leaderboardElementTemplate);
}

bool LeaderboardPopup::CheckRequiredConditions(const navigation::AsyncPopupParamsPtr& /*params*/) {
    if (foundation::InternetConnectionController::HasConnection() &&
        LeaderboardController::Instance()->IsInitialized()) {
        return true;
    }
    ShowNoInternet();
    return false;
}

engine::Routine LeaderboardPopup::InitializeContent() {
    // Shared, because the answer may come after this routine has given up.
    const auto boards = std::make_shared<std::vector<LeaderboardParams>>();
    LeaderboardController::Instance()->GetRankingLists([boards](auto lists) { *boards = std::move(lists); },
                                                       /*scoreChange=*/0, LeaderboardController::LeagueIds());
    const double deadline = engine::Time::UnscaledNow() + player::GameConfig::Instance().LeaderboardDataReceiveTimeout;
    // An empty answer looks the same as no answer, so it too ends in the timeout.
    while (boards->empty()) {
        if (engine::Time::UnscaledNow() >= deadline) {
            // Closing stops this routine at its next wait.
            Nav::Popup()->CloseAndDo(&ShowNoInternet);
        }
        co_await engine::NextFrame();
    }
    LeagueData = std::move(*boards);
    // Descending by the mode's value. The result fixes the tab order, since pages and labels are
    // matched by position.
    std::ranges::stable_sort(LeagueData, std::greater(), &LeaderboardParams::Mode);
}

void LeaderboardPopup::Open(const navigation::PopupParamsPtr& params) {
    AsyncPopupView::Open(params);
    // Must come before the loop: it makes _leaderboardElements as long as LeagueData, which the
    // indexing relies on.
    InitTabControl();
    for (std::size_t index = 0; index < LeagueData.size(); ++index) {
        _leaderboardElements[index]->Initialize(LeagueData[index]);
    }
    ads::ZanAdController::Instance()->ToggleBannerVisibility(false);
    SetIsSuccess(false);
    LeaderboardController::LeaderboardExpired().Subscribe(this, &LeaderboardPopup::OnLeaderboardExpired);
}

void LeaderboardPopup::InitTabControl() {
    const auto count = static_cast<int>(LeagueData.size());
    // Pages are rebuilt just when the number of boards changes. Otherwise they are reused, and
    // Open refills them.
    if (count != std::ssize(_leaderboardElements)) {
        _tabControl->Clear();
        _leaderboardElements = _tabControl->Initialize<LeaderboardElement>(count, _leaderboardElementTemplate);
    }
    // The remembered tab may no longer exist: with index 2 remembered and two boards now, min(2,
    // 1) selects tab 1.
    _lastActiveTabIndex = std::min(_lastActiveTabIndex, count - 1);
    _tabControl->SelectTab(_lastActiveTabIndex);
    // Labels are set even on reused tabs, because an equal count does not mean the same modes in
    // the same order.
    for (int index = 0; index < count; ++index) {
        SetTableTexts(*_tabControl->GetTabItems()[index], LeagueData[index].Mode);
    }
}

void LeaderboardPopup::SetTableTexts(const navigation::TabItem& tab, LeaderboardModes mode) {
    switch (mode) {
        case LeaderboardModes::General: return tab.TabText().SetTerm("LeagueTexts/GlobalLText");
        case LeaderboardModes::Regional: return tab.TabText().SetTerm("LeagueTexts/LocalLText");
        case LeaderboardModes::League: return tab.TabText().SetTerm("LeagueTexts/LeagueText");
    }
    engine::Log::Warning("INVALID TAB INDEX.");
}

void LeaderboardPopup::OnOpened() {
    AsyncPopupView::OnOpened();
    for (const auto& element : _leaderboardElements) {
        // A page that is not ready returned early from Initialize, so its scroller was not given
        // this board's table.
        if (element->IsReady()) {
            element->Scroller().InitPlayerCellClone();
        }
    }
}

void LeaderboardPopup::OnLeaderboardExpired() {
    Nav::Popup()->Close(ContentType());
}

void LeaderboardPopup::Close() {
    // Kept for the next InitTabControl, and read before the base class closes the popup.
    _lastActiveTabIndex = _tabControl->GetActiveTab();
    AsyncPopupView::Close();
    if (!screens::MainMenuPanel::AlternativeMenuEnabled()) {
        ads::ZanAdController::Instance()->ToggleBannerVisibility(true);
    }
    LeaderboardController::LeaderboardExpired().Unsubscribe(this, &LeaderboardPopup::OnLeaderboardExpired);
}

} // namespace quendrix::leaderboards
