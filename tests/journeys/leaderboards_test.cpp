/*
 * Plays the league from the locked menu button to the paid prize, steering a running game with
 * taps, drags and simulated time. The fixture's helpers open the list, scroll it and read its
 * rows; the tests then compare labels, the player record and the requests that reached the test
 * server. Order matters throughout: a screen has to be open and at rest before a step reads it,
 * and a failing or slow server reply is forced before the step that asks for it.
 */
#include "characters/body/player_body_behaviour.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "leaderboards/screens/leaderboard_cell_view.h"
#include "leaderboards/screens/leaderboard_scroller_element.h"
#include "leaderboards/screens/player_info_overlay.h"
#include "match/scene_controller.h"
#include "navigation/nav.h"
#include "support/game/league_test.h"

namespace quendrix {
namespace {

using leaderboards::LeaderboardScrollerElement;
using support::PlayerHand;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class Leaderboards : public support::LeagueTest {
protected:
    void OpenBoards() {
        Tap("MainMenuPanel/League");
        // Finding the list proves that it exists, not that its opening is over, so half a second
        // more passes before a test reads or drags it. After a promotion the prize popup comes
        // first, and then one tap does not lead here.
        WaitFor("the list", [] { return engine::Scene::Find<LeaderboardScrollerElement>() != nullptr; });
        RunFor(0.5);
    }

    static LeaderboardScrollerElement& List() { return *engine::Scene::Find<LeaderboardScrollerElement>(); }
    static engine::Object& Row(int index) {
        return engine::Ref<engine::Component>(List().GetCellAtIndex(index))->GetObject();
    }
    // Label objects in a row carry a dollar sign in their names, so "Name" looks up "$Name".
    static std::string TextOf(engine::Object& row, const std::string& label) {
        return row.Find("$" + label)->GetComponent<engine::Label>()->Text();
    }
    static bool IsDocked(const char* dock) {
        return PlayerHand::Find(dock).GetComponentInChildren<leaderboards::LeaderboardCellView>() != nullptr;
    }
    // The index counts from 0 and the shown rank from 1, so index 0 becomes rank 1.
    static int OwnRank() { return League().GetPlayerIndexById(1) + 1; }

    // A positive distance leads toward the bottom of the table, a negative one toward the top. The
    // three seconds let the list come to rest, because a tap on a moving list opens no row.
    void Scroll(float distance) {
        Hand().Drag("LeaderboardPopup/List", {0, distance}, 4);
        RunFor(3);
    }

    /// Wins the League, and takes no notice of its prize.
    void GetPromoted() {
        EarnPoints(500);
        SkipToSeasonEnd();
        WaitFor("the next season", [] { return League().Data.Level == 2; });
    }
};

TEST_F(Leaderboards, OpenAtLevelFour) {
    Launch([](PlayerData& record) { record.SetLevel(3); });
    RunFor(1);
    Snapshot("league_locked");
    EXPECT_EQ(Text("League/Label"), "Level 4");
    Hand().Tap("MainMenuPanel/League");
    RunFor(1);
    // Joining the two names lets one comparison show that neither a popup nor an overlay has
    // opened.
    EXPECT_EQ(Popup() + Overlay(), "");
    EXPECT_FALSE(Record().LeagueReady());

    // The level rises in two separate steps, yet the request count below stays at one: reaching 5
    // must not ask for the league again.
    Record().SetLevel(4);
    RunFor(1);
    Record().SetLevel(5);
    RunFor(1);
    EXPECT_TRUE(Record().LeagueReady());
    EXPECT_EQ(Server().Requests("/refreshLeaderboardData").size(), 1U);
    EXPECT_EQ(Text("League/Label"), "League");
    OpenBoards();
    Snapshot("league_newcomer");
}

TEST_F(Leaderboards, ListsScrollWithTheirZonesAndTheOwnRowAndARowOpensItsPlayer) {
    LaunchInLeague();
    GetPromoted();
    // OpenBoards does not fit here, since the prize left by GetPromoted has to be claimed before
    // the list appears.
    Tap("MainMenuPanel/League");
    Tap("KivRewardPopup/Claim");
    WaitForPopup("LeaderboardPopup");
    Tap("LeaderboardPopup/Close");
    WaitForPopup("");
    // The tag has to reach the row as typed characters, so the name is compared with its brackets
    // in place.
    Record().SetPlayerName("<b>Zoe");
    EarnPoints(12);
    OpenBoards();
    Snapshot("league");
    EXPECT_EQ(TextOf(List().PlayerCellView()->GetObject(), "Name"), "<b>Zoe");
    // The seconds are left out of the comparison because the countdown runs on while the list
    // opens.
    EXPECT_THAT(Text("LeaderboardPopup/Countdown"), StartsWith("Time left: 23:59:"));
    EXPECT_FALSE(IsDocked("TopDock") || IsDocked("BottomDock"));

    Scroll(400);
    Snapshot("league_bottom");
    EXPECT_TRUE(IsDocked("TopDock"));
    EXPECT_EQ(Text("Zone/Text"), "Relegation zone");
    // Dragged directly and not through Scroll, so that no time passes and the list is still moving
    // when the tap lands.
    Hand().Drag("LeaderboardPopup/List", {0, -400}, 4);
    Hand().TapAt(PlayerHand::CenterOf(List().GetObject()));
    EXPECT_EQ(Overlay(), "") << "a tap on a racing list is not meant for a row";
    RunFor(3);
    Scroll(-400);
    Snapshot("league_top");
    EXPECT_TRUE(IsDocked("BottomDock"));
    EXPECT_EQ(Text("Zone/Text"), "Promotion zone");
    EXPECT_EQ(TextOf(Row(0), "Prize"), "960");

    // Reads the model's hat anew at each call, because opening and closing the overlay changes
    // what the model wears. Comparing a later call with leadersHat shows that the leader's hat is
    // gone.
    const auto hat = [] { return match::SceneController::Instance()->PlayerModel()->HatTransform(); };
    const std::string leader = TextOf(Row(0), "Name");
    Hand().Tap(Row(0));
    WaitForOverlay("PlayerInfoUpgradesOverlay");
    RunFor(1);
    Snapshot("player_info");
    EXPECT_EQ(Text("PlayerInfoUpgradesOverlay/Title"), leader);
    EXPECT_EQ(Text("RankCard/Value"), "1.");
    EXPECT_EQ(PlayerHand::Find("PlayerInfoUpgradesOverlay/Upgrades").ChildCount(), 4);
    const engine::Ref<engine::Object> leadersHat = hat();
    EXPECT_TRUE(leadersHat && leadersHat->IsActiveInHierarchy());
    const auto& lens = *PlayerHand::Find("World/Portrait").GetComponent<engine::Camera>();
    // Both corners of the box are the same, so this asks whether the single point where the hat
    // sits is in view.
    EXPECT_TRUE(lens.Eye().Sees({leadersHat->Position(), leadersHat->Position()}));
    EXPECT_EQ(PlayerHand::Find("Stage/Showroom").GetComponent<engine::RawImage>()->Texture(), lens.TargetTexture());
    Tap("PlayerInfoUpgradesOverlay/Close");
    WaitForOverlay("");
    EXPECT_NE(leadersHat.Get(), hat());
    EXPECT_FALSE(lens.IsActiveAndEnabled());

    std::vector<std::string> tabs;
    for (engine::Object* tab : PlayerHand::Find("LeaderboardPopup/Tabs").Find("Row")->Children()) {
        if (tab->Name() == "Tab") {
            Hand().Tap(*tab);
            RunFor(0.3);
            tabs.push_back(TextOf(*tab, "Label"));
            Snapshot("tab_" + tabs.back());
        }
    }
    EXPECT_THAT(tabs, ElementsAre("League", "Local", "Global"));
    Tap("LeaderboardPopup/Close");
    WaitForPopup("");
    OpenBoards();
    // The League tab counted down from under 24 hours, while Global, tapped last above, has days
    // left. The prefix therefore tells which tab has opened.
    EXPECT_THAT(Text("LeaderboardPopup/Countdown"), StartsWith("Time left: 5d")) << "the last tab comes back";
}

TEST_F(Leaderboards, TheOtherMenuAndUpgradeSystemLeadToAPlayersCardToo) {
    Setting("newMenu", false);
    Setting("newUpgradeSystemEnabled", true);
    Setting("upgradeLevelRequirementNewSystem", 9); // Keeps its tutorial away.
    LaunchInLeague();
    Tap("League");
    WaitForPopup("LeaderboardPopup");
    RunFor(0.5);
    // Taps the second cell from the end: with 10 cells that is index 8.
    Hand().Tap(Row(List().GetNumberOfCells() - 2));
    RunFor(0.5);
    Snapshot("player_info_tracks");
    EXPECT_EQ(PlayerHand::Find("PlayerInfoUpgradesOverlay/Upgrades").ChildCount(), 2);
    Tap("PlayerInfoUpgradesOverlay/Close");
    WaitForOverlay("");

    // An entry made by hand skips the list and opens the overlay directly, with a tagged name and
    // a seven-digit score to strain the layout.
    leaderboards::LeagueEntryData champion;
    champion.PlayerName = "<u>Champion";
    champion.PlayerScore = 9999999;
    champion.PlayerRank = 1;
    Boards().SetTeamFlag(champion, "japan");
    navigation::Nav::Overlay()->Open(std::make_shared<leaderboards::PlayerInfoOverlayParams>(champion));
    RunFor(0.5);
    Snapshot("player_info_plain");
    EXPECT_FALSE(PlayerHand::Find("PlayerInfoOverlay/ScoreCard/Value").GetComponent<engine::Label>()->Overflows());
}

// The parameter is the number of points earned before the match, which sets the place the climb
// starts from.
class LeagueRise : public Leaderboards, public ::testing::WithParamInterface<int> {};

TEST_P(LeagueRise, AWinPostsThreePointsAndShowsTheClimbBeforeTheResult) {
    LaunchInLeague();
    EarnPoints(GetParam());
    // Taken before the win, as the rank changes with it. A better place is a smaller number, hence
    // the less-than check below.
    const int before = OwnRank();
    KickOff();
    EXPECT_NE(Record().LastMatchedPlayerId(), 0) << "the opponent is a rival";
    Win();
    WaitForPanel("LeaderboardProgressPanel");
    EXPECT_EQ(Server().Requests("/increaseScore").back().Find("deltaScore"), "3");
    ASSERT_LT(OwnRank(), before);
    // Five pictures 0.45 seconds apart cover 2.25 seconds of the climb. The parameter in the name
    // keeps the two runs from sharing pictures.
    for (int step = 0; step < 5; ++step) {
        RunFor(0.45);
        Snapshot("rise_" + std::to_string(GetParam()) + "_" + std::to_string(step));
    }
    EXPECT_EQ(TextOf(List().PlayerCellView()->GetObject(), "Rank"), std::to_string(OwnRank()) + ".");
    Tap("Okay");
    WaitForPanel("GameOverPanel");
}

// From the last place, whose row is out of sight; and across the promotion separator.
INSTANTIATE_TEST_SUITE_P(From, LeagueRise, ::testing::Values(0, 25));

TEST_F(Leaderboards, TheClimbMayBeCutShort) {
    LaunchInLeague();
    KickOff();
    Win();
    WaitForPanel("LeaderboardProgressPanel");
    RunFor(1);
    // Pressed one second into the climb. The panel is then checked after three more seconds, so a
    // leftover of the climb that opened another panel would show.
    Tap("Okay");
    RunFor(3);
    EXPECT_EQ(Panel(), "GameOverPanel");
}

TEST_F(Leaderboards, AfterAServerErrorTheResultOpensAndTheScoreIsResentUntilItPasses) {
    LaunchInLeague();
    Server().Force("/increaseScore", {.status = 503});
    KickOff();
    Win();
    WaitForPanel("GameOverPanel", 2);
    RunFor(11);
    // Counted while the server still refuses. One further request must then suffice, and the 20
    // seconds after it would reveal any needless repeat.
    const std::size_t failed = Server().Requests("/increaseScore").size();
    EXPECT_GE(failed, 3U);
    Server().StopForcing();
    RunFor(20);
    EXPECT_EQ(Server().Requests("/increaseScore").size(), failed + 1);
    // The stored score is 3 however often the post was tried, so the refused attempts added
    // nothing.
    EXPECT_EQ(Server().Server().Database().Query("SELECT score FROM seasons WHERE mode = 2").at(0).Integer(0), 3);
}

TEST_F(Leaderboards, TheResultDoesNotWaitForEverForTheLeague) {
    LaunchInLeague();
    KickOff();
    // The reply would take 60 seconds, far beyond the 16 allowed below. With the state set to
    // waiting by hand, the result can open in time only if the game gives up on the league.
    Server().Force("/refreshLeaderboardData", {.delay = 60});
    League().SetState(leaderboards::LeaderboardState::WaitingIdRefresh);
    Win();
    WaitForPanel("GameOverPanel", 16);
}

TEST_F(Leaderboards, ASeasonThatEndsInPlayClosesThePopupAndPaysOnceAcrossACrash) {
    LaunchInLeague();
    OpenBoards();
    GetPromoted();
    WaitForPopup("");
    // Read before the crash and before any claim, so the final sum shows the prize added exactly
    // once.
    const float coins = Record().CurrencyAmount();
    Crash();

    Launch();
    WaitForPopup("KivRewardPopup");
    RunFor(0.6);
    Snapshot("league_reward");
    // Restarting with the popup open and unclaimed must bring it back; the restart after the claim
    // must not.
    Restart();
    Tap("KivRewardPopup/Claim");
    WaitForPopup("");
    Restart();
    RunFor(2);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Record().CurrencyAmount(), coins + 960);
}

TEST_F(Leaderboards, OfflineThePopupIsRefusedAndLaterPopupsStillDim) {
    LaunchInLeague();
    auto& network = dynamic_cast<engine::InProcessNetwork&>(engine::Network::Current());
    network.SetReachability(engine::NetworkReachability::NotReachable);
    RunFor(2);
    Tap("MainMenuPanel/League");
    WaitForOverlay("NoInternetOverlay");
    RunFor(1);
    EXPECT_EQ(Popup(), "");
    network.SetReachability(engine::NetworkReachability::ViaLocalArea);
    WaitForOverlay("");
    OpenBoards();
    EXPECT_GT(PlayerHand::Find("Popups/Background").GetComponent<engine::Graphic>()->Color().a, 0.5F);
}

TEST_F(Leaderboards, ASlowServerEndsInTheNoInternetNoticeAndAFailingOneInARequestToTryAgain) {
    LaunchInLeague();
    RunFor(61);
    // The notice is due within about six seconds of the tap, before the eight-second reply, so it
    // comes from the slowness and not from the error status.
    Server().Force("/getRankingList", {.status = 500, .delay = 8});
    Tap("MainMenuPanel/League");
    WaitForOverlay("LeaderboardLoadingOverlay");
    RunFor(1);
    Snapshot("league_loading");
    WaitForOverlay("NoInternetOverlay", 5);
    RunFor(4);
    EXPECT_EQ(Popup(), "");
    navigation::Nav::Overlay()->Close();

    // Without the delay the error arrives at once, and leads to the offer to try again in place of
    // the notice.
    Server().Force("/getRankingList", {.status = 500});
    Tap("MainMenuPanel/League");
    RunFor(1);
    Snapshot("league_not_ready");
    EXPECT_THAT(Text("TryAgain/Text"), StartsWith("This table is not ready"));
}

} // namespace
} // namespace quendrix
