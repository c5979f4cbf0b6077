#include "standins/server/stand_in_server.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::standins {
namespace {

using engine::HttpFields;
using engine::Json;

class StandInLeaderboards : public support::EngineTest {
public:
    StandInLeaderboards() { Reopen(); }

    void Reopen() {
        // emplace destroys the running server before it builds the next, so the old one has let go
        // of the database file. Clock and folder stay, as over a restart.
        _server.emplace(gm_client::ClientSettings::Current(), ServerSettings(), _clock, _folder.Path() / "server.db");
    }
    /// Of two fields with one name the first counts, so `fields` override the sound ones.
    engine::HttpResponse Post(const std::string& path, HttpFields fields = {}) {
        const std::string profile = R"({"playerLevel":9,"upg":{"s":6}})";
        const HttpFields sound{{"gameId", "1"},           {"playerId", "1"},       {"secretKey", "development-secret"},
                               {"deviceId", "phone"},     {"locale", "pt-BR"},     {"countryCode", "BR"},
                               {"lbPlayerData", profile}, {"playerData", profile}, {"leaderboards", "3"},
                               {"deltaScore", "3"}};
        // The sound fields go last for that reason: a given deltaScore of 500 stands before the 3
        // here and is the one used.
        fields.insert(fields.end(), sound.begin(), sound.end());
        engine::HttpForm form;
        for (const auto& [name, value] : fields) {
            form.AddField(name, value);
        }
        return _server->Handle(engine::HttpRequest::Post(path, form));
    }
    Json Ask(const std::string& path, HttpFields fields = {}) {
        return Json::Parse(Post(path, std::move(fields)).body);
    }
    Json Handshake() { return Ask("/tracker/initialize"); }
    Json Refresh() { return Ask("/leaderboard/refreshLeaderboardData"); }
    // Some values of a reply are JSON written as a string, which has to be parsed a second time.
    static Json Inner(const Json& record, const char* key) { return Json::Parse(record.At(key).AsString()); }
    static Json LeagueIn(const Json& reply) { return Inner(reply, "leaderboards").AsArray().at(2); }

private:
    support::TemporaryDirectory _folder;
    std::optional<StandInServer> _server;
};

TEST_F(StandInLeaderboards, EnrolsOnTheFirstRefreshAmongRivalsFitToPlayAgainst) {
    // A handshake alone enrols nobody; the boards appear with the first refresh.
    EXPECT_EQ(Handshake().Find("leaderboards"), nullptr);
    EXPECT_EQ(Inner(Refresh(), "leaderboards").AsArray().at(1).At("region"), "BR");

    const Json ranking = Ask("/leaderboard/increaseScore").AsArray().at(0);
    // The player starts last of thirty, so even the small default score must lift them above rank
    // 30.
    EXPECT_EQ(ranking.At("previousRank"), 30);
    ASSERT_EQ(ranking.At("players").AsArray().size(), 30U);
    for (const Json& entry : ranking.At("players").AsArray()) {
        const Json profile = Inner(entry, "playerData");
        if (entry.At("playerId") == 1) {
            EXPECT_LT(entry.At("rank").AsInt64(), 30);
            continue;
        }
        EXPECT_EQ(profile.At("items").AsArray().size(), 2U);
        // The player's own profile has 6 here, so rivals may have from 5 to 7.
        EXPECT_NEAR(profile.At("upg").At("s").AsDouble(), 6, 1);
    }
    Reopen();
    // The same players after a restart show that the ranking is stored and not drawn anew.
    EXPECT_EQ(Ask("/leaderboard/getRankingList").AsArray().at(0).At("players"), ranking.At("players"));
}

TEST_F(StandInLeaderboards, RollsASeasonUnderANewIdAndSendsItsRewardOnce) {
    Handshake();
    Refresh();
    Ask("/leaderboard/increaseScore", {{"deltaScore", "500"}});
    // Twenty-five hours, one more than a day, carry the clock past the end of the season.
    Clock().Advance(25 * 3600);
    Reopen();

    const Json reply = Handshake();
    // Parsed twice over: the list of rewards is a string, and so is the reward within each entry.
    EXPECT_EQ(Inner(Inner(reply, "rewards").AsArray().at(0), "reward").ToString(), R"({"mode":2,"rank":1,"soft":960})");
    EXPECT_EQ(LeagueIn(reply).At("id"), 4);
    EXPECT_EQ(LeagueIn(reply).At("level"), 2);
    EXPECT_EQ(Refresh().Find("rewards"), nullptr);
    // The request still names board 3 while the league now has id 4, so nothing is ranked and the
    // list is empty.
    EXPECT_EQ(Post("/leaderboard/increaseScore").body, "[]");

    Clock().Advance(25 * 3600);
    // A season without a score earns no reward, and the level falls back from 2 to 1.
    const Json idle = Refresh();
    EXPECT_EQ(idle.Find("rewards"), nullptr);
    EXPECT_EQ(LeagueIn(idle).At("level"), 1);
}

TEST_F(StandInLeaderboards, RefusesAMalformedRequest) {
    Handshake();
    Refresh();
    // Each field replaces one sound value and leaves the rest, so the refusal can only be due to
    // that field. 9999999999, for one, does not fit in 32 bits.
    for (const auto& field : HttpFields{{"playerId", "2"},
                                        {"gameId", "7"},
                                        {"leaderboards", "3,x"},
                                        {"deltaScore", "9999999999"},
                                        {"playerData", "[]"}}) {
        EXPECT_EQ(Post("/leaderboard/increaseScore", {field}).status, 400) << field.first;
    }
}

} // namespace
} // namespace quendrix::standins
