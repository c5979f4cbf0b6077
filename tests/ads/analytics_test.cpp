/*
 * Checks which analytics events reach the sinks standing in for the analytics, attribution,
 * collector, social, crash and mediation services. The tests drive the running game by launching
 * it, changing the player record, raising events or making services fail, then read back what a
 * sink received through Reported, which gives payloads, or ReportedNames, which gives names in
 * order. A sink is told how to behave after Start and before WaitForMenu, because the services
 * come up in between. Launch is used where nothing has to be arranged in that gap.
 */
#include "ads/analytics/analytics_controller.h"
#include "ads/analytics/zan_analytics_bridge_controller.h"
#include "ads/analytics/zan_analytics_controller.h"
#include "ads/analytics/zan_gm_attribution_controller.h"
#include "gm_client/config/zan_gm_config.h"
#include "navigation/content/content_manager_base.h"
#include "progression/customization/customization_controller.h"
#include "progression/upgrades/upgrade_controller.h"
#include "standins/sinks/analytics_sinks.h"
#include "standins/sinks/attribution_sink.h"
#include "standins/sinks/small_sinks.h"
#include "support/game/advert_test.h"

namespace quendrix::ads {
namespace {

using gm_client::ZanGmConfig;
using support::Reported;
using support::ReportedNames;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

using AnalyticsTest = support::AdvertTest;

// Buckets are five wide and end on multiples of five. The value 6 falls in the one ending at 10,
// which starts at 10 - 5 + 1 = 6, so the label is 6-10. By the same sum 0 belongs to the bucket
// ending at 0, hence the odd-looking label -4-0. Values above the maximum of 50 share one open
// bucket.
TEST(Categorize, PutsAValueInItsBucket) {
    const std::pair<int, const char*> cases[] = {{0, "-4-0"}, {1, "1-5"},    {5, "1-5"},
                                                 {6, "6-10"}, {50, "46-50"}, {51, ">50"}};
    for (const auto& [value, bucket] : cases) {
        EXPECT_EQ(AnalyticsController::Categorize(value, 50, 5), bucket);
    }
}

TEST_F(AnalyticsTest, OnlyTheFirstSessionIsReportedAsSuch) {
    Launch();
    Restart();

    // Two sessions have run by now. The first three reports must still stand at one, while the
    // activation of the app is reported per session and so reaches two.
    EXPECT_THAT(Reported("attribution", "FirstSession"), ElementsAre(R"({"Source":"Organic"})"));
    EXPECT_THAT(Reported("collector", "FirstOpen"), SizeIs(1));
    EXPECT_THAT(Server().Requests("/updatePlayerAppsFlyerAttributes"), SizeIs(1));
    EXPECT_THAT(Reported("social", "activateApp"), SizeIs(2));
}

TEST_F(AnalyticsTest, TheGamesMomentsBecomeEvents) {
    using namespace progression;
    Launch();
    Record().SetLevel(7);
    UpgradeController::OnUpgraded().Raise({}, {.UpgradeId = "Speed", .Level = 2, .Price = 3000});
    HatItemData hat;
    hat.Name = "Brazil";
    hat.Description = "Cap";
    hat.Tier = ItemTier::Tier2;
    // The three unlocks differ only in their reason. A purchase must give SkinUnlock and a
    // temporary unlock TeamOutfitTempUnlock. The free one must add to neither, which the
    // one-element lists below would reveal.
    for (const auto reason : {ItemUnlockReason::Purchase, ItemUnlockReason::TemporaryUnlock, ItemUnlockReason::Free}) {
        CustomizationController::Instance()->ItemUnlocked().Raise({&hat, reason});
    }

    for (const char* service : {"analytics", "attribution"}) {
        // Level 7 lies in the bucket from 6 to 10. Numbers arrive as strings in these payloads.
        EXPECT_THAT(Reported(service, "LeagueComplete"), ElementsAre(R"({"leagueCategory":"6-10","league":"7"})"));
        EXPECT_THAT(Reported(service, "SpeedUpgrade"), ElementsAre(R"({"price":"3000","level":"2"})"));
        EXPECT_THAT(Reported(service, "SkinUnlock"),
                    ElementsAre(R"({"skinID":"Hat Cap","cost":"3000","tier":"Tier 2"})"));
        EXPECT_THAT(Reported(service, "TeamOutfitTempUnlock"), ElementsAre(HasSubstr(R"("teamName":"Brazil")")));
    }

    // Once the controller is destroyed it must no longer listen to the record, so reaching level 8
    // leaves the single report for level 7.
    AnalyticsController::Instance().Destroy();
    Record().SetLevel(8);
    EXPECT_THAT(Reported("analytics", "LeagueComplete"), SizeIs(1));
}

TEST_F(AnalyticsTest, ConversionDataIsTrimmedStoredAndSentToTheServer) {
    Start();
    // The data has to be in the sink before the menu is reached, since that is when the game picks
    // it up.
    standins::AttributionSink::Current().SetConversionData(
        R"({"af_status":"Non-organic","clickid":"9","is_first_launch":true,"campaign":"spring"})");
    WaitForMenu();

    auto& attribution = *ZanGMAttributionController::Instance();
    const std::string stored = ZanGmConfig::ConversionData();
    // The click id and the first-launch flag are dropped, while the status and campaign are kept.
    // One further entry with a local identifier is appended, and its key is left open by the
    // pattern.
    EXPECT_THAT(stored, MatchesRegex(R"(\{"af_status":"Non-organic","campaign":"spring","\w+":"local-\w+"\})"));
    EXPECT_TRUE(ZanGmConfig::IsAttributionUpdated());
    EXPECT_TRUE(attribution.IsDeeplinkSession());

    // Neither malformed text nor a later valid answer may replace what was stored first. The
    // deeplink flag does follow the latest valid answer, so the organic one turns it off.
    attribution.onConversionDataSuccess("[not an object");
    attribution.onConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":false})");
    EXPECT_EQ(ZanGmConfig::ConversionData(), stored);
    EXPECT_FALSE(attribution.IsDeeplinkSession());
}

TEST_F(AnalyticsTest, ReportsWaitInOrderUntilTheCollectorRuns) {
    // The server goes down before the launch, so the collector cannot finish starting and both
    // reports have to be held back.
    Server().SetDown(true);
    Launch();
    ZanAnalyticsController::Report("One");
    ZanAnalyticsController::Report("Two", {{"count", 2}});
    EXPECT_THAT(ReportedNames("collector"), IsEmpty());

    Server().SetDown(false);
    RunFor(12);
    std::vector<std::string> names = ReportedNames("collector");
    // Later reports are of no interest here. Were there fewer than six, resize would pad with
    // empty names and the comparison would fail.
    names.resize(6);
    // The held reports come out after the three steps that start the collector, in the order they
    // were made.
    EXPECT_THAT(names, ElementsAre("userId", "initialize", "startDataCollection", "One", "Two", "FirstOpen"));
}

TEST_F(AnalyticsTest, ServicesThatFailToStartCostOnlyTheirReports) {
    Start();
    // These failures are set up between Start and WaitForMenu, so that each service meets its own
    // while starting.
    standins::AnalyticsSink::Current().SetDependencyStatus(2);
    standins::CollectorSink::Current().FailInitialization("Down");
    standins::SocialSink::Current().FailInitialization();
    standins::AttributionSink::Current().SetConversionData(std::nullopt);
    Mediation().FailInitialization();
    WaitForMenu();
    Policy().StartRewarded("Anyway");
    FinishVideo();

    EXPECT_FALSE(ZanAnalyticsBridgeController::IsSdkAssigned());
    EXPECT_FALSE(ZanGMAttributionController::Instance()->IsDeeplinkCheckCompleted());
    // The video can be shown and reported although mediation failed to start, but no advert
    // impression is recorded for it.
    EXPECT_THAT(Reported("analytics", "RewardedShow"), SizeIs(1));
    EXPECT_THAT(Reported("analytics", "ad_impression"), IsEmpty());
    EXPECT_THAT(ReportedNames("crash"), IsEmpty());
    EXPECT_THAT(ReportedNames("social"), IsEmpty());
    // The collector is given the user and asked to initialize, and after the failure nothing more
    // is sent to it.
    EXPECT_THAT(ReportedNames("collector"), ElementsAre("userId", "initialize"));
}

TEST_F(AnalyticsTest, TheCrashReporterKnowsTheLogAndTheLastFiveScreens) {
    Launch();
    // Screens visited during the launch have already been reported, so the indices below are
    // counted from here.
    const std::size_t earlier = Reported("crash", "navigation").size();
    engine::Log::Info("Something odd");
    for (const char* screen : {"A", "B", "C", "D", "E", "F"}) {
        navigation::ContentManagerBase::ActiveContentTypeChanged().Raise(screen);
    }

    // The trail is sent as text that itself holds JSON. The first parse yields that text and the
    // second the array inside it.
    const auto trail = engine::Json::Parse(engine::Json::Parse(Reported("crash", "navigation").back()).AsString());
    ASSERT_THAT(trail.AsArray(), SizeIs(5));
    EXPECT_EQ(trail.AsArray().front().At("Name").AsString(), "B");
    // Indices keep counting when old screens drop out of the trail. With 2 earlier reports, A
    // would get index 2 and F, five further on, index 7.
    EXPECT_EQ(trail.AsArray().back().At("Index").AsUInt64(), earlier + 5);
    EXPECT_THAT(Reported("crash", "log"), Contains(R"("Something odd")"));
}

} // namespace
} // namespace quendrix::ads
