/*
 * Exercises the advert layer and its policy against a scripted mediation service, covering
 * start-up, loading, showing, cooldowns and revenue sums. A test sets remote settings or _settings
 * before the game starts and scripts how each kind of advert loads and shows. It then requests
 * adverts through Policy and compares the events that the rest of the game would hear. Time is
 * simulated, so waits of minutes are run in large steps.
 */
#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "gm_client/session/session_store.h"
#include "support/game/advert_test.h"

namespace quendrix::ads {
namespace {

using engine::EnumName;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

// A test that needs its own advert settings fills _settings before Start, Launch or Restart, since
// they are read as the game starts. One that checks events calls Listen once the game is running.
class ZanAdTest : public support::AdvertTest {
protected:
    /// Notes the starts and ends of adverts, as the rest of the game hears them.
    void Listen() {
        ZanAdController::AdStarted().Subscribe(
            this, [this](AdFormat format) { _heard.push_back(fmt::format("{} started", EnumName(format))); });
        ZanAdController::AdFinished().Subscribe(this, [this](AdFormat format, AdUserResult result) {
            _heard.push_back(fmt::format("{} {}", EnumName(format), EnumName(result)));
        });
        ZanAdController::RewardedVideoFinished().Subscribe(
            this, [this](const std::string& reason, AdUserResult result, const EventParameters&) {
                // This event also names what the reward was for, so a video that was shown adds
                // three entries: started, result and reason.
                _heard.push_back(fmt::format("for {}: {}", reason, EnumName(result)));
            });
    }
    // Hands over the events and empties the list, so each check sees only what happened since the
    // one before.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    void BeforeStart() override {
        // Left empty, the game starts with the settings it already has.
        if (!_settings.empty()) {
            engine::Assets::AddText("ZandorAdSettings.yaml", _settings);
        }
    }

    std::string _settings;

private:
    std::vector<std::string> _heard;
};

TEST_F(ZanAdTest, StartsOnceTheNetworkIsThere) {
    Start();
    // Taken offline straight after Start, before the advert layer has been able to initialize.
    SetOnline(false);
    RunFor(10);
    EXPECT_NE(Layer().Status(), InitializationStatus::Initialized);
    EXPECT_FALSE(Policy().IsRewardedVideoWatchable());

    SetOnline(true);
    WaitFor("the banner", [] { return Policy().IsBannerReady(); });
    RunFor(0.2);
    EXPECT_TRUE(Policy().IsInterstitialReady());
    EXPECT_TRUE(Policy().IsRewardedVideoReady());
    // Waiting for the network must not lead to repeated attempts, so a single initialization is
    // expected.
    EXPECT_THAT(support::Reported("mediation", "initialize"), ElementsAre("[]"));
}

TEST_F(ZanAdTest, ABannerIsRetriedEverMoreSlowly) {
    Start();
    // Scripted before the first banner is requested, so that each request fails.
    Script(AdKind::Banner).loadError = 500;
    std::vector<double> gaps;
    double last = 0;
    ZanAd::AdRequestResult().Subscribe(this, [&](AdFormat format, AdNetworkResult result) {
        if (format == AdFormat::Banner) {
            EXPECT_EQ(result, AdNetworkResult::Fail);
            const double now = engine::Time::UnscaledNow();
            // Stores the current time and yields the previous one, giving the gap between two
            // failures. The first gap is measured from zero instead of a failure and is dropped
            // below.
            gaps.push_back(now - std::exchange(last, now));
        }
    });
    // 1400 steps of 0.1 seconds make 140 seconds. The expected gaps add up to 130, and another 30
    // would not fit, so exactly six remain. The waits grow by 5 seconds until they reach 30 and
    // then stay there.
    RunFrames(1400, 0.1);

    gaps.erase(gaps.begin());
    EXPECT_THAT(gaps, Pointwise(DoubleNear(0.4), {10, 15, 20, 25, 30, 30}));
}

TEST_F(ZanAdTest, SwitchingBannersOffHidesOneThatShowsOrIsAboutTo) {
    LaunchToTheBanner();

    Layer().ToggleAds(false, false, true);
    EXPECT_FALSE(Mediation().IsBannerShown());
    // Asking for the banner to be visible does not bring it back once it has been switched off.
    Policy().ToggleBannerVisibility(true);
    EXPECT_FALSE(Mediation().IsBannerShown());

    Layer().ToggleAds(true, true, true);
    // Plays the part of a banner that finishes loading at this moment. It must not appear either.
    Mediation().On(AdKind::Banner).loaded.Raise();
    EXPECT_FALSE(Mediation().IsBannerShown());
}

TEST_F(ZanAdTest, ARewardedVideoReportsHowItEnded) {
    Launch();
    Listen();

    Policy().StartRewarded("Gold");
    FinishVideo();
    EXPECT_THAT(Heard(), ElementsAre("RewardedVideo started", "RewardedVideo Watched", "for Gold: Watched"));

    Policy().StartRewarded("Silver");
    Tap("Advert/Close");
    RunFor(0.5);
    EXPECT_THAT(Heard(), ElementsAre("RewardedVideo started", "RewardedVideo Aborted", "for Silver: Aborted"));

    Script(AdKind::Rewarded).showing = Showing::Fails;
    Policy().StartRewarded("Bronze");
    RunFor(0.5);
    // A video that cannot be shown reports only the error. There is no start and no result for the
    // reason Bronze, and half a second later another video is ready.
    EXPECT_THAT(Heard(), ElementsAre("RewardedVideo Error"));
    EXPECT_TRUE(Policy().IsRewardedVideoReady());
}

TEST_F(ZanAdTest, AVideoThatLoadsDuringTheWaitTakesThePlaceOfTheLoadingOverlay) {
    Start();
    // Set before the menu is reached, so no rewarded video is in stock when one is requested.
    Script(AdKind::Rewarded).loadError = kNoFill;
    WaitForMenu();
    RunFor(2);
    Listen();

    // Clearing the error lets the next load succeed while the loading overlay is up.
    Script(AdKind::Rewarded).loadError.reset();
    Policy().StartRewarded("Late");
    EXPECT_EQ(Overlay(), "LoadingOverlay");
    FinishVideo();
    // Runs on well after the video, so that anything left over from the wait would show up as an
    // overlay or an extra event.
    RunFor(5);

    EXPECT_EQ(Overlay(), "");
    EXPECT_THAT(Heard(), ElementsAre("RewardedVideo started", "RewardedVideo Watched", "for Late: Watched"));
}

TEST_F(ZanAdTest, ImpressionsAreSummedForTheServerByNetworkAndFormat) {
    Launch();
    auto& paid = Mediation().On(AdKind::Interstitial).revenuePaid;
    // The first payment counts as ordinary because no single pair has both flags set, although
    // each flag occurs. The third has such a pair and is summed under the name with
    // AdvancedBidding. Spaces are removed from network names.
    paid.Raise({"unit", "INTER", "Big Net", "", 0.25, {{true, false}, {false, true}}});
    // A negative revenue still counts as an impression but adds no money. The ordinary sum is
    // therefore 2 impressions and 0.25 * 10000 = 2500.
    paid.Raise({"unit", "INTER", "Big Net", "", -1, {}});
    paid.Raise({"unit", "INTER", "Big Net", "", 0.5, {{true, true}}});
    // Without an ad unit the payment is left out altogether. The check below looks for the name
    // without its space, as it would have been stored.
    paid.Raise({"", "INTER", "No Unit", "", 0.5, {}});

    const std::string sums = gm_client::SessionStore::RawImpressionData();
    EXPECT_THAT(sums, HasSubstr(R"("n":"BigNet","f":"INTER","c":2,"r":2500})"));
    EXPECT_THAT(sums, HasSubstr(R"("n":"BigNetAdvancedBidding","f":"INTER","c":1,"r":5000})"));
    EXPECT_THAT(sums, testing::Not(HasSubstr("NoUnit")));
}

TEST_F(ZanAdTest, WithoutAdUnitsForThisBuildNothingLoadsAndTheGameRuns) {
    // The first entry differs from the game's id only in upper and lower case, and the second has
    // the right id but another platform. Neither may match.
    for (const char* application : {"{applicationId: COM.zandorgames.quendrix, platforms: [{platform: android, "
                                    "bannerId: a, interstitialId: b, rewardedId: c}]}",
                                    "{applicationId: com.zandorgames.quendrix, platforms: [{platform: ios, bannerId: "
                                    "a, interstitialId: b, rewardedId: c}]}"}) {
        // Doubled braces are literal braces to fmt. Automatic consent is included so that the
        // layer does not stop to wait for a decision and can reach Initialized.
        _settings = fmt::format("{{applications: [{}], ccpa: {{autoConsent: true}}}}", application);
        Restart();
        // Without this the later request would be turned down for the cooldown, and the answer
        // AdFailed would not be seen.
        Policy().RemoveInterstitialCooldown();
        Policy().ForceShowInterstitial();

        EXPECT_EQ(Layer().Status(), InitializationStatus::Initialized);
        EXPECT_EQ(Policy().StartInterstitial(), "AdFailed");
        EXPECT_FALSE(Policy().IsBannerReady());
        EXPECT_THAT(Logged(engine::LogChannel::Error), Contains(HasSubstr("Ad settings is not configured correctly")));
    }
}

TEST_F(ZanAdTest, InTheUnitedStatesAdvertsWaitForADecisionUnlessConsentIsAutomatic) {
    // Empty settings contain no automatic consent, so the layer waits.
    _settings = "{}";
    Launch();
    EXPECT_EQ(Layer().Status(), InitializationStatus::Initializing);

    // Even a refusal is a decision, so the adverts start. It is stored as -1.
    Policy().SetContent(false);
    RunFor(0.1);
    EXPECT_EQ(Layer().Status(), InitializationStatus::Initialized);
    EXPECT_EQ(engine::Preferences::Plain().GetInt("zanAd_userConsent"), -1);
}

TEST_F(ZanAdTest, TheCooldownCountsFromTheStartAndFollowsTheRemoteSettings) {
    // Adding the time already run to the time remaining gives the full length whenever it is
    // asked. With 60 seconds set and 8 gone, that is 52 + 8 = 60.
    const auto cooldownAtStart = [] { return Policy().RemainingInterstitialCooldown() + engine::Time::UnscaledNow(); };
    Setting("postponeInterstitialsOnFirstSession", 60);
    Setting("interstitialCooldown", 45);
    Launch();
    EXPECT_NEAR(cooldownAtStart(), 60, 0.1);

    // The second session is no longer the first, so the ordinary cooldown of 45 applies.
    Restart();
    EXPECT_NEAR(cooldownAtStart(), 45, 0.1);

    // Time spent on a rewarded video does not count.
    Policy().StartRewarded("Pause");
    FinishVideo();
    // The end has moved from 45 to 50.3 because the cooldown stood still for the roughly 5 seconds
    // of the video.
    EXPECT_NEAR(cooldownAtStart(), 50.3, 0.2);
}

TEST_F(ZanAdTest, OnlyAnInterstitialThatShowedIsCountedAndRestartsTheCooldown) {
    Launch();
    Listen();
    EXPECT_EQ(Policy().StartInterstitial(), "OnCooldown");

    Policy().RemoveInterstitialCooldown();
    Script(AdKind::Interstitial).showing = Showing::Fails;
    // AdStarted only says that the request was accepted. The failure follows as an event, and the
    // advert is not counted.
    EXPECT_EQ(Policy().StartInterstitial(), "AdStarted");
    RunFor(0.5);
    EXPECT_THAT(Heard(), ElementsAre("Interstitial Error"));
    EXPECT_EQ(Policy().ShownInterstitialCount(), 0);

    Script(AdKind::Interstitial).showing = Showing::Plays;
    // Can be requested again at once, since the failed advert did not restart the cooldown.
    EXPECT_EQ(Policy().StartInterstitial(), "AdStarted");
    FinishVideo();
    EXPECT_THAT(Heard(), ElementsAre("Interstitial started", "Interstitial Watched"));
    EXPECT_EQ(Policy().ShownInterstitialCount(), 1);
    EXPECT_NEAR(Policy().RemainingInterstitialCooldown(), 29.4, 0.1);
}

TEST_F(ZanAdTest, TimeWithoutForcedAdvertsAddsUpAndOutlastsARestart) {
    LaunchToTheBanner();
    // Zero minutes must change nothing, so the banner stays.
    Policy().DisableForcedAdsFor(0);
    EXPECT_TRUE(Mediation().IsBannerShown());
    Policy().DisableForcedAdsFor(10);
    // The second call adds to the first, giving 20 minutes in all.
    Policy().DisableForcedAdsFor(10);
    EXPECT_FALSE(Mediation().IsBannerShown());

    Restart();
    int timersFinished = 0;
    ZanAdController::DisableForcedAdTimerFinished().Subscribe(this, [&] { ++timersFinished; });
    // 19 steps of 60 seconds end inside the 20 minutes, which the restart has not cut short.
    // Interstitials are refused while rewarded videos stay available. Two more steps pass the end,
    // and the timer reports once.
    RunFrames(19, 60);
    EXPECT_FALSE(Policy().IsForcedAdsActive());
    EXPECT_EQ(Policy().StartInterstitial(), "AdFailed");
    EXPECT_TRUE(Policy().IsRewardedVideoReady());

    RunFrames(2, 60);
    EXPECT_TRUE(Policy().IsForcedAdsActive());
    EXPECT_EQ(timersFinished, 1);
}

} // namespace
} // namespace quendrix::ads
