/*
 * Runs the leaderboards against a scripted server: a test forces the reply for a path, does
 * something that sends a request, lets game time pass, and then checks the board's state and the
 * requests the server received. A forced reply stays in place until the same path is forced again
 * or StopForcing is called, so it has to be set before the action that it is meant to answer. The
 * expected states trace a board from a good ranking through staleness, failed requests and the end
 * of a season to the next one.
 */
#include "gm_client/zan_gm.h"
#include "match/teams/team_data_factory.h"
#include "screens/result/game_over_panel.h"
#include "support/game/league_test.h"

namespace quendrix::leaderboards {
namespace {

using engine::Json;
using ::testing::Contains;
using ::testing::ElementsAre;
using enum LeaderboardState;

class LeaderboardRequests : public support::LeagueTest {
protected:
    // The pointer is dereferenced unchecked, so this may be called only once the boards exist,
    // which is after a launch.
    static Leaderboard& General() { return *Boards().GetLeaderboardByMode(LeaderboardModes::General); }

    // Gives the scores in the order the server received them, so the tests can check sequence and
    // repeats as well as amounts.
    std::vector<std::string> SentScores() {
        std::vector<std::string> scores;
        for (const engine::HttpForm& form : Server().Requests("/increaseScore")) {
            scores.push_back(form.Find("deltaScore").value());
        }
        return scores;
    }

    std::size_t Refreshes() { return Server().Requests("/refreshLeaderboardData").size(); }

    /// Makes the League's ranking these players' data, with ids from 1, which is the player's.
    void Rank(const std::vector<std::string>& playerData) {
        Json::Array players;
        for (const std::string& data : playerData) {
            // Ids count down while ranks count up: four texts give id 4 at rank 1 through to id 1
            // at rank 4. The player is therefore the last row, and the last text is the player's
            // own.
            players.emplace_back(Json::Object{
                {"playerId", playerData.size() - players.size()}, {"rank", players.size() + 1}, {"playerData", data}});
        }
        const Json ranking = Json::Object{{"leaderboardId", League().LeaderboardId()}, {"players", players}};
        // The reply to an increase carries whole rankings, so earning a single point is enough to
        // have this one adopted.
        Server().Force("/increaseScore", {.body = Json(Json::Array{ranking}).ToString()});
        EarnPoints(1);
    }
};

TEST_F(LeaderboardRequests, AFailedEnrolmentIsTriedAgainAndARankingGoesStaleAfterAMinute) {
    Server().Force("/refreshLeaderboardData", {.status = 500});
    Launch([](PlayerData& record) { record.SetLevel(4); });
    RunFor(25);
    // The failed request has not been repeated after 25 seconds. The retry comes later and is the
    // second of the two refreshes counted at the end.
    EXPECT_EQ(Refreshes(), 1U);
    EXPECT_FALSE(Server().Requests("/refreshLeaderboardData")[0].Find("leaderboards"));
    Server().StopForcing();
    WaitFor("the boards", [] { return Boards().ValidateLeaderboardByMode(LeaderboardModes::League); });
    EXPECT_EQ(Server().Requests("/getRankingList").at(0).Find("leaderboards"), "1,2,3");

    // 58 and then 3 more seconds make 61, so the two checks stand on either side of the minute
    // after which a ranking is stale.
    RunFor(58);
    EXPECT_EQ(League().State(), Updated);
    RunFor(3);
    EXPECT_EQ(League().State(), NotUpdated);

    Restart();
    EXPECT_TRUE(Boards().IsInitialized());
    EXPECT_EQ(Refreshes(), 2U) << "the start-up reply brings the boards";
}

TEST_F(LeaderboardRequests, BoardsOfARefusedOrStoppedRequestDoNotStayPending) {
    LaunchInLeague();
    // Lets the rankings go stale first, so that the updates below have something to ask for.
    RunFor(61);
    Server().Force("/getRankingList", {.delay = 8});
    Boards().UpdateRankingList({League().LeaderboardId()});
    // The League's request is still waiting out its 8 seconds, so this one is refused, and the
    // General board must fall back to NotUpdated instead of waiting for a reply that will not
    // come.
    Boards().UpdateRankingList({General().LeaderboardId()});
    EXPECT_EQ(League().State(), Pending);
    EXPECT_EQ(General().State(), NotUpdated);

    std::optional<LeaderboardState> settled;
    League().DoAfterUpdateTry([&](LeaderboardState state) { settled = state; });
    // Refreshing stops the ranking request. The waiter has to hear of it within a second, long
    // before the delayed reply would have been due.
    Boards().RefreshLeaderboards();
    RunFor(1);
    EXPECT_EQ(settled, NotUpdated);
}

TEST_F(LeaderboardRequests, IncreasesGoOutInTurnAndAStoppedOneIsStillResent) {
    LaunchInLeague();
    Server().Force("/increaseScore", {.delay = 2});
    // An increase of 0 sends nothing, which is why the list of sent scores begins with 3.
    Boards().IncreaseScore(0, Boards().LeagueIds());
    Boards().IncreaseScore(3, Boards().LeagueIds());
    // The multiplied reward is worth 6 more points. They wait until the reply to the 3 is in,
    // after 2 seconds, and 3 + 6 gives the 9 found in the ranking.
    screens::GameOverPanel::RewardMultiplied().Raise(100, 3, 3);
    RunFor(1);
    EXPECT_THAT(SentScores(), ElementsAre("3"));
    RunFor(4);
    EXPECT_THAT(SentScores(), ElementsAre("3", "6"));
    EXPECT_EQ(League().RankingData->Players.at(League().GetPlayerIndexById(1)).Score, 9U);

    Server().Force("/increaseScore", {.status = 503, .delay = 2});
    Boards().IncreaseScore(1, Boards().LeagueIds());
    // Stops the increase while its reply is still outstanding. The point must not be lost: it goes
    // out a second time once the server answers normally, hence the two trailing 1s.
    Boards().RefreshLeaderboards();
    RunFor(1);
    EXPECT_EQ(League().State(), NotUpdated);
    Server().StopForcing();
    RunFor(20);
    EXPECT_THAT(SentScores(), ElementsAre("3", "6", "1", "1"));
}

TEST_F(LeaderboardRequests, ARejectedIncreaseIsNeverRepeatedAndBlocksNoOther) {
    LaunchInLeague();
    Server().Force("/increaseScore", {.status = 503});
    EarnPoints(1);
    EarnPoints(2);
    EXPECT_EQ(League().State(), UpdatedWithNoChange);
    // A 503 keeps an increase for another try, while a 400 ends it. The 3 is sent once; the 1 and
    // the 2 are sent again, meet the 400 as well, and go no further in the 30 seconds.
    Server().Force("/increaseScore", {.status = 400});
    EarnPoints(3);
    RunFor(30);
    EXPECT_THAT(SentScores(), ElementsAre("1", "2", "3", "1", "2"));
}

TEST_F(LeaderboardRequests, AnEndedBoardThatTheRefreshOmitsOrFailsIsAskedForEachMinute) {
    LaunchInLeague();
    const int ended = League().LeaderboardId();
    Server().Force("/refreshLeaderboardData", {.status = 500});
    SkipToSeasonEnd();
    EXPECT_EQ(League().State(), WaitingIdRefresh);
    RunFor(59);
    EXPECT_EQ(League().State(), Expired);
    // Two refreshes by now, a third within the next 2 seconds, and a fourth a minute after that.
    EXPECT_EQ(Refreshes(), 2U);

    // This reply succeeds but lists only board 1, so the League's ended board stays Expired and
    // goes on being asked for.
    Server().Force("/refreshLeaderboardData",
                   {.members = {{"leaderboards", R"([{"id":1,"expiresOn":9000000000000}])"}, {"rewards", "[{"}}});
    RunFor(2);
    EXPECT_THAT(Boards().LeagueIds(), ElementsAre(1)) << "unreadable rewards do not stop the rest";
    EXPECT_EQ(League().State(), Expired);

    Server().StopForcing();
    RunFor(61);
    EXPECT_EQ(League().State(), NotInitialized);
    EXPECT_NE(League().LeaderboardId(), ended);
    // More than two minutes pass, so a retry that was still running would show up as a fifth
    // refresh.
    RunFor(130);
    EXPECT_EQ(Refreshes(), 4U);
}

TEST_F(LeaderboardRequests, AnEndedBoardGoesOnWithTheNewSeasonThatASlowRefreshBringsAfterAFailedOne) {
    LaunchInLeague();
    Server().Force("/refreshLeaderboardData", {.delay = 8});
    SkipToSeasonEnd();
    // Gives the season's end time to send its refresh under the 8-second delay, before the path is
    // forced to fail at once for the next one.
    RunFor(0.5);
    Server().Force("/refreshLeaderboardData", {.status = 500});
    Boards().RefreshLeaderboards();
    RunFor(1);
    EXPECT_EQ(League().State(), Expired);
    EXPECT_EQ(Refreshes(), 3U);

    // The new description stops the retry of the ended board, so nothing else would move it on.
    Server().StopForcing();
    // 0.5 + 1 + 7 = 8.5 seconds since the season ended, just enough for the slow reply to arrive.
    RunFor(7);
    EXPECT_EQ(League().State(), NotInitialized);
    std::optional<LeaderboardState> settled;
    // The callback is expected to have run before the call returns, with no time passing in
    // between.
    Boards().GetRankingListInternal(League().LeaderboardId(), [&](LeaderboardState state) { settled = state; });
    EXPECT_EQ(settled, NotInitialized);
    Boards().UpdateRankingList(Boards().LeagueIds());
    WaitFor("the new season's ranking", [] { return League().Ready(); });
}

TEST_F(LeaderboardRequests, PlayersWhoCannotBeShownAreLeftOutAndTheOwnRowIsCurrent) {
    LaunchInLeague();
    const std::string dressed = R"({"playerName":"Old","region":"../x","items":[{"type":1,"id":9},{"type":0,"id":3}]})";
    // The rows are id 4 with unreadable data, id 3 without items, id 2, and the player with id 1.
    // The first two are left out, so the player ends up at index 1.
    Rank({"?", R"({"playerName":"Bare"})", dressed, dressed});
    Record().SetPlayerName("New");

    const LeaderboardParams board = Boards().GetLeaderboardPanelParams({League().LeaderboardId()}).at(0);
    ASSERT_EQ(board.LeaderboardEntryData.size(), 2U);
    EXPECT_EQ(board.PlayerIndex, 1);
    EXPECT_EQ(board.LeaderboardEntryData[1]->PlayerName, "New");
    const auto& other = dynamic_cast<const LeagueEntryData&>(*board.LeaderboardEntryData[0]);
    // Items are matched by their type, not by their order: type 0 gives the hat and type 1 the
    // uniform.
    EXPECT_EQ(std::tie(other.HatId, other.UniformId), std::tuple(3, 9));
    EXPECT_EQ(other.CountryFlag->name, "default_flag");
    EXPECT_THAT(Logged(engine::LogChannel::Warning), Contains("Leaderboard:2, Rank: 2, GameId: 1"));
}

TEST_F(LeaderboardRequests, OpponentsComeFromAroundThePlayerUnlessTheRankingIsTooShort) {
    using match::TeamDataFactory;
    LaunchInLeague();
    EarnPoints(10);
    const int rank = TeamDataFactory::GetPlayerTeamData().Rank;
    ASSERT_EQ(rank, League().GetPlayerIndexById(gm_client::ZanGm::PlayerId()) + 1);
    std::set<int> offsets;
    // Eleven offsets are possible, from six places above to five below without the player's own.
    // If the draws are even, 200 of them make missing one very unlikely.
    for (int draw = 0; draw < 200; ++draw) {
        const match::TeamData team = TeamDataFactory::GetRandomTeamFromLeagueRankingInRange();
        ASSERT_TRUE(team.IsLeaderboardPlayer && team.UniformData && team.HatData);
        ASSERT_EQ(team.Name, League().RankingData->Players.at(team.Rank - 1).playerName);
        offsets.insert(team.Rank - rank);
    }
    EXPECT_THAT(offsets, ElementsAre(-6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5));

    const std::string dressed = R"({"items":[{"type":0,"id":3},{"type":1,"id":9}]})";
    // The player is among the rows, so six rows leave five opponents and are just enough; with
    // five, the team no longer comes from the ranking.
    Rank(std::vector(6, dressed));
    EXPECT_TRUE(TeamDataFactory::GetRandomTeamFromLeagueRankingInRange().IsLeaderboardPlayer);
    Rank(std::vector(5, dressed));
    EXPECT_FALSE(TeamDataFactory::GetRandomTeamFromLeagueRankingInRange().IsLeaderboardPlayer);
}

} // namespace
} // namespace quendrix::leaderboards
