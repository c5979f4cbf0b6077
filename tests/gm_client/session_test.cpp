#include "gm_client/client_test.h"
#include "gm_client/reporting/zan_gm_reporting.h"
#include "gm_client/session/session_store.h"
#include "gm_client/wire/startup_reply.h"

namespace quendrix::gm_client {
namespace {

using engine::Json;
using foundation::AdFormat;
using testing::ElementsAre;
using testing::HasSubstr;

// The stored form of an outbox without entries; tests compare with it to show that nothing is left
// to send.
constexpr const char* kEmptyOutbox = R"({"SentSessionDataCollectionByMediationType":{}})";

class SessionTest : public ClientTest {
public:
    /// Leaves the session clock at zero.
    void StartSession() {
        Launch();
        // The switch away and back closes whatever the launch has counted, so the durations in a
        // test come from its own steps.
        App().SetFocus(false);
        App().SetFocus(true);
    }
    void PlayAndLookAway(double seconds) {
        Pass(seconds);
        App().SetFocus(false);
        // The half second without focus lets the report and its reply get through, and it does not
        // count as play.
        Pass(0.5);
        App().SetFocus(true);
    }

    // Decrypts the batches in order of arrival and joins them into one list. An entry that was
    // sent twice appears twice, which is how tests recognise a repeat.
    std::vector<SentSessionData> SentEntries() const {
        SentSessionDataContainer all;
        for (const engine::HttpForm& form : server.Requests("/updateSessionData")) {
            const std::string batch = ZanGm::Config().Open(form.Find("sessionData").value());
            all.AddSessionDataList({}, engine::FromFlatJson<SentSessionDataCollection>(batch).SentImpressionDataList);
        }
        return all.AllSessionData();
    }
    std::vector<int> SentDurations() const {
        std::vector<int> durations;
        std::ranges::transform(SentEntries(), std::back_inserter(durations), &SentSessionData::Duration);
        return durations;
    }
    // Reads the total from the database, so it shows what was applied, as opposed to what was
    // sent.
    std::int64_t SecondsAtServer() {
        return server.Server().Database().Query("SELECT play_seconds FROM player_data").at(0).Integer(0);
    }
    // Parsed, so that comparisons with the server's copy do not depend on the spelling of the
    // text.
    static Json OwnData() { return Json::Parse(stats::PlayerStats::TryGetPlayerDataAsJsonString(true).value()); }
};

TEST_F(SessionTest, ReportsForegroundTimeAtEachInterruptionAndEveryThirtySeconds) {
    StartSession();
    PlayAndLookAway(12.5);
    PlayAndLookAway(13.5);
    // The halves are not lost: 12.5 and 13.5 seconds become 12 and 14, which add up to the same
    // 26.
    EXPECT_THAT(SentDurations(), ElementsAre(12, 14));

    // No focus change here: the entry of 30 comes from the timer, and the last second stays on the
    // clock.
    Pass(31);
    EXPECT_THAT(SentDurations(), ElementsAre(12, 14, 30));
    EXPECT_EQ(SessionStore::SentSessionData(), kEmptyOutbox);
    EXPECT_EQ(SessionStore::UpdatedSessionDataKeyString(), "");
}

TEST_F(SessionTest, AnAdvertIsNoPlayTimeHoweverLongItLasts) {
    StartSession();
    Pass(5);
    // The start of the advert closes the 5 seconds played before it. The 80 seconds until it
    // finishes leave no entry, even though focus is lost in between.
    ZanGm::Reporting().AdStarted();
    PlayAndLookAway(70);
    Pass(10);
    ZanGm::Reporting().AdFinished();
    PlayAndLookAway(3);
    EXPECT_THAT(SentDurations(), ElementsAre(5, 3));
}

TEST_F(SessionTest, OnlyChangedPlayerDataTravelsAndTextsKeepTheirBlanks) {
    StartSession();
    PlayAndLookAway(2);
    PlayAndLookAway(2);
    // The name holds a quote and ends in a backslash, the characters most likely to be damaged by
    // escaping or by removing blanks.
    kName.Set(R"(JO \" ANN\)");
    PlayAndLookAway(2);

    const std::vector<SentSessionData> sent = SentEntries();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_FALSE(sent[1].HasRemotePlayerDataDiff());
    // A difference lists the old value and the new one. The count is 2 because the entry without a
    // change in the middle did not raise it.
    EXPECT_EQ(sent[2].RemotePlayerDataDiff, R"({"Name":["","JO \\\" ANN\\"]})");
    EXPECT_EQ(sent[2].RemotePlayerDataCount, 2);
    EXPECT_EQ(server.PlayerData(), OwnData());
    // Blanks go only outside quoted texts. The two backslashes form one escaped character, so the
    // quote after them closes the text and the blanks that follow are removed.
    EXPECT_EQ(JSONExtensions::CompressString("{ \"a b\\\\\" :\r\n [ 1 ] }"), R"({"a b\\":[1]})");

    engine::StartRoutine(ZanGm::SendDeletePlayerDataRequest());
    Pass(0.5);
    EXPECT_TRUE(ZanGm::IsRemotePlayerDataEmpty());
    EXPECT_EQ(server.PlayerData(), Json(Json::Object()));
}

TEST_F(SessionTest, EntriesMadeWhileTheServerIsDownSurviveARestartAndArriveOnce) {
    const std::string longName(60, 'x');
    StartSession();
    // The long name reaches the server first, so that the later addition to it is a change within
    // a long text.
    kName.Set(longName);
    PlayAndLookAway(2);
    server.SetDown(true);
    kCoins.Set(50);
    PlayAndLookAway(3);
    kName.Set(longName + " and more");
    PlayAndLookAway(4);

    Quit();
    server.SetDown(false);
    StartSession();
    Pass(1);
    // The 2 seconds were delivered before the outage, and the 3 and 4 waited in the store across
    // the restart. A total of 9 shows that each arrived and counted once.
    EXPECT_EQ(SecondsAtServer(), 2 + 3 + 4);
    EXPECT_EQ(server.PlayerData(), OwnData());

    // Back to what the handshake's copy held, which a difference from that copy would not mention.
    kCoins.Set(0);
    PlayAndLookAway(1);
    EXPECT_EQ(server.PlayerData(), OwnData());
    EXPECT_EQ(SessionStore::SentSessionData(), kEmptyOutbox);
}

TEST_F(SessionTest, AnEntryWhoseReplyWasLostIsSentAgainAndCountsOnce) {
    StartSession();
    // The server takes the entry, but its reply would need 60 seconds, longer than the client
    // waits.
    server.Force("/updateSessionData", {.delay = 60});
    PlayAndLookAway(4);
    server.StopForcing();
    // With the half second already passed, this makes 19.5 seconds since the send, still too early
    // for a repeat. The next 2 seconds bring it.
    Pass(19);
    EXPECT_THAT(SentDurations(), ElementsAre(4));
    Pass(2);
    EXPECT_THAT(SentDurations(), ElementsAre(4, 4));
    // The repeated entry is recognised, so its 4 seconds are not added again.
    EXPECT_EQ(SecondsAtServer(), 4);
    EXPECT_EQ(SessionStore::SentSessionData(), kEmptyOutbox);
}

TEST_F(SessionTest, TheReportThatLeavesAsTheGameQuitsIsAppliedOnce) {
    StartSession();
    kName.Set(std::string(60, 'x'));
    PlayAndLookAway(1);
    // An insertion into a long text would fit a second time.
    kName.Set(kName.Get() + "y");
    // The reply is still on its way when the game quits, so the next run finds the entry
    // unconfirmed and sends it again.
    server.Force("/updateSessionData", {.delay = 5});
    PlayAndLookAway(1);

    Quit();
    server.StopForcing();
    StartSession();
    kCoins.Set(5);
    PlayAndLookAway(1);
    EXPECT_EQ(server.PlayerData(), OwnData());
    // Three stretches of 1 second each; a repeat applied twice would give 4.
    EXPECT_EQ(SecondsAtServer(), 3);
}

TEST_F(SessionTest, AnAcknowledgementIsRetriedAndDropsOnlyItsOwnKeys) {
    StartSession();
    // The first acknowledgement stays open for 5 seconds, during which the second entry adds its
    // key to the stored list.
    server.Force("/updateSessionDataSuccess", {.delay = 5});
    PlayAndLookAway(1);
    // Hits only the acknowledgement of the second key, since the first is already under way. When
    // the first succeeds, it may remove no more than its own key.
    server.Force("/updateSessionDataSuccess", {.status = 500});
    PlayAndLookAway(1);
    Pass(5);
    const std::string secondKey = SentEntries().at(1).Key;
    EXPECT_EQ(SessionStore::UpdatedSessionDataKeyString(), secondKey);

    server.StopForcing();
    // Long enough for the retry, which now carries the second key alone.
    Pass(10);
    EXPECT_EQ(LastFields("/updateSessionDataSuccess"), (engine::HttpFields{{"keys", secondKey}}));
    EXPECT_EQ(SessionStore::UpdatedSessionDataKeyString(), "");
}

TEST_F(SessionTest, ImpressionsAddUpAcrossRunsUntilTheyAreReported) {
    server.SetDown(true);
    Launch();
    ZanGm::Reporting().SaveAdWatched({.AdNetwork = "Net", .AdUnitFormat = "INTER", .WatchCount = 1, .AdRevenue = 150});
    Quit();
    Launch();
    ZanGm::Reporting().SaveAdWatched(AdFormat::Banner);
    // There is no tally for this format: the call logs an error and adds nothing to the report.
    ZanGm::Reporting().SaveAdWatched(AdFormat::Native);
    ZanGm::Reporting().SaveAdWatched({.AdNetwork = "Net", .AdUnitFormat = "INTER", .WatchCount = 1, .AdRevenue = 250});
    server.SetDown(false);
    Pass(11);

    // The two interstitials have the same network and format, so they merge across the restart
    // into count 2 and revenue 150 + 250 = 400.
    EXPECT_EQ(SentEntries().at(0).ImpressionData, R"({"impressionDataList":[{"g":"","n":"Net","f":"INTER","c":2,)"
                                                  R"("r":400},{"g":"","n":"NaN","f":"BANNER","c":1,"r":0}]})");
    EXPECT_EQ(SessionStore::RawImpressionData(), "{}");
    EXPECT_THAT(Errors(), HasSubstr("Enter a valid AdFormat! Current AdFormat: Native"));
}

TEST_F(SessionTest, AReplyCanAskTheGameToClose) {
    int demands = 0;
    ZanGmControllerBase::ForcePlayerToCloseGame().Subscribe(this, [&] { ++demands; });
    StartSession();
    // The totals are cumulative. The text "true" does not count as a maintenance notice, the
    // boolean does, and the dirty mark counts even with the value false.
    for (const auto& [name, value, total] : {std::tuple<const char*, Json, int>{"isMaintenance", "true", 0},
                                             {"isMaintenance", true, 1},
                                             {"gmPlayerDataIsDirty", false, 2}}) {
        server.Force("/updateSessionData", {.members = {{name, value}}});
        PlayAndLookAway(1);
        EXPECT_EQ(demands, total) << name;
    }
}

TEST_F(SessionTest, ADirtyServerCopyVoidsTheWaitingDifferences) {
    StartSession();
    server.SetDown(true);
    PlayAndLookAway(30);
    ZanGmSessionReporting& reporter = ZanGm::Reporting().SessionReporting();

    reporter.OnServerCopyReceived({.data = "{}", .diffCount = 7});
    // A copy that is not marked as dirty leaves the client's own count untouched, although the
    // server's is higher.
    EXPECT_EQ(SessionStore::RemotePlayerDataDiffCount(), 1);
    reporter.OnServerCopyReceived({.data = "{}", .diffCount = 7, .isDirty = true});
    // The dirty mark makes the client adopt the server's count of 7 and clears the difference from
    // the waiting entry. Its 30 seconds of play stay in the outbox.
    EXPECT_EQ(SessionStore::RemotePlayerDataDiffCount(), 7);
    EXPECT_EQ(SessionStore::SentSessionData(),
              R"({"SentSessionDataCollectionByMediationType":{"Max":{"SentImpressionDataList":[)"
              R"({"k":"1_1772452830","d":30,"i":"{}","r":"","c":0}]}}})");
}

TEST_F(SessionTest, AnEarlierVersionsEntriesAreMigratedAndGoOutFirst) {
    // These three keys must be stored before the launch, since they stand for what is to be
    // migrated.
    Stored().SetString("gmSentImpressionData", R"({"impressionDataList":[{"k":"5_1","d":9,"i":"{}","r":"","c":0}]})");
    Stored().SetString("gmRawImpressionData", R"({"impressionDataList":[]})");
    Stored().SetInt("gmSessionDuration", 4);
    StartSession();
    Pass(0.5);
    // Entries with different mediation numbers travel in separate requests, and the migrated ones
    // go first with 2.
    EXPECT_EQ(server.Requests("/updateSessionData").at(0).Find("mediation"), "2");
    EXPECT_THAT(SentDurations(), ElementsAre(9, 1));
    EXPECT_EQ(SentEntries().at(1).Key, "0_1772452800");

    PlayAndLookAway(1.5);
    EXPECT_EQ(server.Requests("/updateSessionData").at(1).Find("mediation"), "3");
    // The 4 is the stored duration, and the 2 is the new play time, 0.5 + 1.5 seconds.
    EXPECT_THAT(SentDurations(), ElementsAre(9, 1, 4, 2));
}

TEST_F(SessionTest, TheLegacyModeSendsTalliesInsteadOfEntries) {
    server.SetSettings(R"({"gameSettings": {"legacyMarketingEnabled": true}})");
    StartSession();
    ZanGm::Reporting().SaveAdWatched(AdFormat::RewardedVideo);
    // Revenue loses its fraction, 12.9 becoming 12, and does not count as a banner watched.
    ZanGm::Reporting().UpdateEstimatedAdRevenue(12.9, AdFormat::Banner);
    // The 40 seconds arrive as a single report, without the split after thirty seconds that the
    // entries have.
    PlayAndLookAway(40);
    EXPECT_EQ(LastFields("/updateSession"), (engine::HttpFields{{"playerId", "1"},
                                                                {"duration", "40"},
                                                                {"rewardedWatched", "1"},
                                                                {"interstitialWatched", "0"},
                                                                {"bannerWatched", "0"},
                                                                {"estBannerRevenue", "12"},
                                                                {"estInterstitialRevenue", "0"},
                                                                {"estRewardedRevenue", "0"}}));
    PlayAndLookAway(1);
    // A tally starts again from zero once it has been sent.
    EXPECT_EQ(server.Requests("/updateSession").at(1).Find("rewardedWatched"), "0");
    EXPECT_TRUE(SentEntries().empty());
}

} // namespace
} // namespace quendrix::gm_client
