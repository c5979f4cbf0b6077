#include <set>

#include "match/game_controller.h"
#include "navigation/nav.h"
#include "support/game/game_test.h"

namespace quendrix::app {
namespace {

using navigation::Nav;

/// A view is opened by name from many places, among them the back key and a view trigger button, which carry no
/// record of the view's own. A view that reads one must refuse such a request, and every other view must open with it.
class PlainRequestTest : public support::GameTest {
protected:
    /// Whether the last open was refused for want of the view's own record.
    bool Refused(const std::string& contentType) {
        const auto& errors = Logged(engine::LogChannel::Error);
        const bool refused = std::any_of(errors.begin() + static_cast<std::ptrdiff_t>(_errorsSeen), errors.end(),
                                         [&](const std::string& message) {
                                             return message.starts_with(contentType + " cannot open with a request");
                                         });
        _errorsSeen = errors.size();
        return refused;
    }
    /// Closes whatever the last open showed or asked for, and goes back to the menu.
    void Settle() {
        Nav::Popup()->EmptyQueue();
        Nav::Popup()->CloseNow();
        Nav::Overlay()->Close();
        RunFor(1);
        if (!Nav::Panel()->CompareActiveContentType(navigation::ContentTypes::MainMenuPanel)) {
            Nav::Panel()->ChangePanel(match::GameController::GetMainMenuPanelParams());
        }
        WaitForMenu();
        WaitFor("the screens to close", [] { return !Nav::Popup()->ActiveView() && !Nav::Overlay()->ActiveView(); });
    }

private:
    std::size_t _errorsSeen = 0;
};

TEST_F(PlainRequestTest, EveryViewOpensWithAPlainRequestOrRefusesIt) {
    // The views that read a record of their own.
    const std::set<std::string> needARecord{
        "InGamePanel",
        "GameOverPanel",
        "TapTimingGameOverPanel",
        "QuestPanel",
        "LeaderboardProgressPanel",
        "CoinRushPanel",
        "CoinRushOverPanel",
        "MainMenuPanel",
        "NewUpgradeSystemMainMenuPanel",
        "EnergyPopup",
        "GeneralInfoPopup",
        "RewardedUpgradePopup",
        "AlternativeNotEnoughCoinsPopup",
        "KivRewardPopup",
        "LootBoxPopup",
        "RewardAdPopup",
        "UnlockPopup",
        "PlayerInfoOverlay",
        "PlayerInfoUpgradesOverlay",
    };
    Launch([](PlayerData& record) {
        record.SetLevel(8);
        record.SetPlayerTournamentTeam("brazil");
        record.SetPlayerTournamentTeamSelected(true);
    });
    std::set<std::string> seen;
    std::set<std::string> opened;
    const auto each = [&](navigation::ContentManagerBase& manager,
                          const std::function<void(const std::string&)>& open) {
        manager.Opening().Subscribe(this, [&](const std::string& contentType) { opened.insert(contentType); });
        manager.BuildAll();
        for (const std::string& contentType : manager.Definitions().Keys()) {
            SCOPED_TRACE(contentType);
            seen.insert(contentType);
            opened.clear();
            EXPECT_NO_THROW(open(contentType));
            RunFor(0.5);
            const bool needs = needARecord.contains(contentType);
            EXPECT_EQ(Refused(contentType), needs);
            EXPECT_EQ(opened.contains(contentType), !needs);
            Settle();
        }
    };
    each(*Nav::Panel(), [](const std::string& contentType) { Nav::Panel()->ChangePanel(contentType); });
    each(*Nav::Popup(), [](const std::string& contentType) { Nav::Popup()->Open(contentType); });
    each(*Nav::Overlay(), [](const std::string& contentType) { Nav::Overlay()->Open(contentType); });
    for (const std::string& contentType : needARecord) {
        EXPECT_TRUE(seen.contains(contentType)) << contentType << " is no view of the game";
    }
}

} // namespace
} // namespace quendrix::app
