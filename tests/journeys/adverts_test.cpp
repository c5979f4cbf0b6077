/*
 * Plays whole matches with scripted adverts and checks when an advert appears, what it does to
 * coins and wins, and what is reported about it. WinAMatch() goes from kick-off to the result
 * panel and PlayOn() from there to the next kick-off, so the tests chain the two. Settings and
 * scripted failures have to be in place before the step they are meant to affect. Coin checks
 * compare the player's record with an amount read earlier in the same test.
 */
#include "ads/stadium_banners_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/scene_controller.h"
#include "standins/dialogs/local_rating_prompt.h"
#include "standins/recording_url_opener.h"
#include "support/game/advert_test.h"

namespace quendrix {
namespace {

using support::Reported;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kResult = "GameOverPanel";

class AdvertJourney : public support::AdvertTest {
protected:
    // Uses the level at the moment of the call. A sum such as before + 2 * WinReward() therefore
    // holds only while the wins in between are paid at that same level.
    static float WinReward() { return match::GameController::CalculateCoinRewardForWin(Record().Level()); }

    // Returns once the result panel is up, after any interstitial has gone by. A test that wants
    // to look at the interstitial calls Win() and WaitForAdvert() itself.
    void WinAMatch() {
        KickOff();
        Win();
        WaitForPanel(kResult);
    }
    void PlayOn() {
        Tap("GameOverPanel/NextMatch");
        WaitForKickOff();
    }
    /// What the server has been sent about adverts, once the game has delivered it.
    std::string ImpressionsAtTheServer() {
        // Restarts the game, so whatever belongs to the running session must be checked before
        // this is called. The rows are joined without a separator, which suits a search for a
        // substring but not a count of entries.
        std::string entries;
        Restart();
        RunFor(2);
        for (const auto& row : Server().Server().Database().Query("SELECT entry FROM unacknowledged")) {
            entries += row.Text(0);
        }
        // Quotes inside an entry arrive escaped; without the backslashes the expected text can be
        // written as plain JSON.
        std::erase(entries, '\\');
        return entries;
    }
};

TEST_F(AdvertJourney, InterstitialsBeginAfterTwoMinutesAndKeepTheirDistance) {
    // The server keeps the entries that it has been sent only until they are acknowledged.
    Server().Force("/updateSessionDataSuccess", {.status = 500});
    Launch(MidLevel);
    WinAMatch();
    EXPECT_TRUE(Mediation().IsBannerShown());
    EXPECT_EQ(Policy().LastStartInterstitialResult(), "OnCooldown");
    RunFor(5);
    Snapshot("result_with_banner");
    // Ten frames of 0.1 seconds for each second left until 119: at 20 seconds that is 990 frames.
    // The clock stops one second short of the two minutes, where the cooldown must still hold.
    RunFrames(static_cast<int>(10 * (119 - engine::Time::UnscaledNow())), 0.1);
    EXPECT_TRUE(Policy().IsInterstitialInCooldown());

    // This second match carries the clock past two minutes, so its end brings the first
    // interstitial.
    PlayOn();
    Win();
    WaitForAdvert();
    RunFor(1);
    Snapshot("interstitial");
    EXPECT_TRUE(engine::Audio::IsEverythingMuted());
    // The result panel waits behind the advert: the match panel is still current while it plays,
    // and the sound returns once the result is up.
    EXPECT_EQ(Panel(), "InGamePanel");
    WaitForPanel(kResult);
    EXPECT_FALSE(engine::Audio::IsEverythingMuted());

    // A third match straight after the advert falls into the new cooldown, which is why each
    // service below has exactly one InterstitialShow.
    PlayOn();
    Win();
    WaitForPanel(kResult);
    EXPECT_EQ(Policy().LastStartInterstitialResult(), "OnCooldown");

    for (const char* service : {"analytics", "attribution", "collector"}) {
        EXPECT_THAT(Reported(service, "InterstitialShow"), SizeIs(1)) << service;
    }
    // An eCPM is the revenue of a thousand impressions, so the 8.0 sent to the collector is 0.008
    // for this single one.
    EXPECT_THAT(Reported("analytics", "ad_impression"),
                Contains(HasSubstr(R"("INTER","currency":"USD","value":0.008)")));
    EXPECT_THAT(Reported("attribution", "adRevenue"), Contains(HasSubstr(R"("ad_unit":"quendrix-interstitial")")));
    EXPECT_THAT(Reported("collector", "adImpression"), Contains(HasSubstr(R"("ecpm":8.0)")));
    // Three matches were played, and a list used as a matcher compares for equality, so both
    // services must hold the same three entries in the same order.
    EXPECT_THAT(Reported("attribution", "GameEnd"), AllOf(SizeIs(3), Reported("analytics", "GameEnd")));
    // The regular expression has to match the entire entry, so an added, missing or reordered
    // field fails. The item ids and the coins are left open. League 12 falls in the band 11-15,
    // and a duration of 0 in the band from -4 to 0.
    EXPECT_THAT(Reported("analytics", "GameEnd").at(0),
                testing::MatchesRegex(R"(\{"league":"12","leagueCategory":"11-15","matchResult":"Win","duration":"0",)"
                                      R"("durationCategory":"-4-0","match":"1","shootCount":"0","slideCount":"0",)"
                                      R"("stadium":"0","leagueMatch":"1","leagueWinCount":"1","jerseyID":"[^"]+",)"
                                      R"("hatID":"[^"]+","ballID":"[^"]+","coin":"[0-9]+"\})"));
    EXPECT_THAT(ImpressionsAtTheServer(), HasSubstr(R"("n":"StandIn","f":"INTER","c":1,"r":80})"));
}

TEST_F(AdvertJourney, OnlyAWatchedVideoMultipliesTheCoinsOfAWin) {
    Launch(MidLevel);
    const float before = Record().CurrencyAmount();
    WinAMatch();

    // Breaking off the video must leave the plain reward of the win and keep the button usable for
    // the second try.
    AbortVideo("GameOverPanel/Multiply");
    RunFor(2);
    EXPECT_EQ(Record().CurrencyAmount(), before + WinReward());

    Tap("GameOverPanel/Multiply");
    WaitForAdvert();
    RunFor(1.5);
    Snapshot("rewarded_video");
    FinishVideo();
    // The win itself has paid once and the watched video adds two more rewards, three in all since
    // before was read.
    EXPECT_EQ(Record().CurrencyAmount(), before + 3 * WinReward());
    EXPECT_THAT(
        Reported("attribution", "RewardedVideoDetails"),
        ElementsAre(R"({"Reason":"Multiply","Result":"Aborted"})", R"({"Reason":"Multiply","Result":"Watched"})"));
}

TEST_F(AdvertJourney, AWatchedVideoRestoresTheLostWinForARematch) {
    Launch(MidLevel);
    WinAMatch();
    PlayOn();
    Lose();
    WaitForPanel(kResult);

    AbortVideo("GameOverPanel/Rematch");
    // The loss has taken the count to 0 and an aborted video leaves it there; the watched one
    // below brings back the 1.
    EXPECT_EQ(Record().WinCountAtCurrentLevel(), 0);
    EXPECT_EQ(Panel(), kResult);

    WatchVideo("GameOverPanel/Rematch");
    // No further tap is needed, as the rematch starts by itself after the video.
    WaitForKickOff();
    EXPECT_EQ(Record().WinCountAtCurrentLevel(), 1);
}

TEST_F(AdvertJourney, WithNoVideoToBeHadThePlayerIsToldAndMayTryAgain) {
    Start(MidLevel);
    // Set between Start() and WaitForMenu(), so that loading already fails when the menu is
    // reached.
    Script(AdKind::Rewarded).loadError = kNoFill;
    WaitForMenu();
    WinAMatch();
    const float coins = Record().CurrencyAmount();

    Tap("GameOverPanel/Multiply");
    WaitForOverlay("LoadingOverlay");
    // Together with the 0.6 seconds allowed below this brackets the change: still loading after
    // 4.8 seconds, and given up by about 5.4.
    RunFor(4.8);
    Snapshot("waiting_for_video");
    EXPECT_EQ(Overlay(), "LoadingOverlay");
    WaitForOverlay("AdsNotReadyOverlay", 0.6);
    RunFor(0.5);
    Snapshot("ads_not_ready");
    EXPECT_EQ(Record().CurrencyAmount(), coins);
    EXPECT_THAT(Reported("attribution", "RewardedNotReady"), SizeIs(1));

    // Videos can be had again from here, so the same button must work without a restart.
    Script(AdKind::Rewarded).loadError.reset();
    Tap("AdsNotReadyOverlay/Close");
    WatchVideo("GameOverPanel/Multiply");
    // coins was read after the win had been paid, so the video adds two rewards to it, where the
    // earlier test counts three from before the win.
    EXPECT_EQ(Record().CurrencyAmount(), coins + 2 * WinReward());
}

TEST_F(AdvertJourney, AnInterstitialThatNeverStartsOrFailsStillLeadsToTheResult) {
    // With this at 0 the very first match may end in an interstitial, and no two minutes have to
    // pass.
    Setting("postponeInterstitialsOnFirstSession", 0);
    Launch(MidLevel);
    const float before = Record().CurrencyAmount();
    Script(AdKind::Interstitial).showing = Showing::Stalls;
    WinAMatch();
    EXPECT_EQ(Policy().LastStartInterstitialResult(), "AdStarted");

    // The advert that was lost reports its failure after all, and the next one fails at once.
    Mediation().On(AdKind::Interstitial).displayFailed.Raise();
    // Neither the late failure nor losing and regaining the focus may pay the win a second time.
    App().SetFocus(false);
    App().SetFocus(true);
    EXPECT_EQ(Record().CurrencyAmount(), before + WinReward());
    Script(AdKind::Interstitial).showing = Showing::Fails;
    PlayOn();
    Win();
    WaitForPanel(kResult);
    EXPECT_EQ(Policy().LastStartInterstitialResult(), "AdStarted");
    EXPECT_EQ(Record().CurrencyAmount(), before + 2 * WinReward());
}

TEST_F(AdvertJourney, APlayerWhoPaidSeesOnlyTheVideosTheyAskFor) {
    // Interstitials would be allowed from the first match, so their absence below comes from the
    // purchase and not from a cooldown.
    Setting("postponeInterstitialsOnFirstSession", 0);
    Start([](PlayerData& record) {
        MidLevel(record);
        record.SetPurchasedContent(true);
    });
    // Subscribed before the menu is reached, and checked inside the callback, so that even a brief
    // appearance of the banner fails the test.
    ads::ZanAd::BannerVisibilityStateChanged().Subscribe(this, [](bool visible) { EXPECT_FALSE(visible); });
    WaitForMenu();
    WinAMatch();
    WatchVideo("GameOverPanel/Multiply");

    EXPECT_THAT(Reported("analytics", "InterstitialShow"), IsEmpty());
    EXPECT_THAT(Reported("analytics", "RewardedShow"), SizeIs(1));
}

TEST_F(AdvertJourney, TheRatingPromptLeadsToTheStorePage) {
    Setting("showSpInMainMenu", true);
    // The space and the ampersand must be escaped in the address; a bare '&' would end the id and
    // begin another parameter.
    Setting("gameSettings", engine::Json::Object{{"appStoreId", "a b&c"}});
    Launch(MidLevel);
    WinAMatch();
    Record().SetShowRateUs(true);
    Tap("GameOverPanel/Home");
    WaitFor("the rating prompt", [] { return standins::LocalRatingPrompt::Current().IsShown(); });
    RunFor(1);
    Snapshot("rating_prompt");
    EXPECT_EQ(Text("RatingPrompt/Title"), "Enjoying Quendrix?");
    Tap("RatingPrompt/Accept");

    EXPECT_TRUE(Record().RateUsShown());
    // The cast of a reference throws if the registered opener is not the recording one. The list
    // must hold exactly one address.
    EXPECT_THAT(dynamic_cast<standins::RecordingUrlOpener&>(engine::Service<services::UrlOpener>()).Opened(),
                ElementsAre("https://store.example/apps/details?id=a%20b%26c"));
}

TEST_F(AdvertJourney, StadiumBannersFollowTheFieldForTheLengthOfAMatch) {
    Launch(MidLevel);
    EXPECT_EQ(engine::Scene::Find<ads::StadiumBannersController>(), nullptr);

    // The controller was absent without this setting, and the change takes effect with the
    // restart.
    Setting("admixEnabledForAndroid", true);
    Restart();
    // The same object is followed throughout: it is moved under the field for the match and must
    // come back without a parent.
    const engine::Ref<engine::Object> banners = &engine::Scene::Find<ads::StadiumBannersController>()->GetObject();
    KickOff();
    EXPECT_EQ(banners->Parent(), &match::SceneController::Instance()->CurrentGameField()->GetObject());
    Snapshot("stadium_banners");
    Draw();
    // The scale in the world includes that of the parents. Back in the menu the object's own scale
    // must be 1 again, so nothing of the field's scaling stays behind.
    EXPECT_LT(banners->LossyScale().x, 0.9);

    Tap("GameOverPanel/Home", 30);
    WaitForMenu();
    EXPECT_EQ(banners->Parent(), nullptr);
    EXPECT_EQ(banners->LocalScale(), engine::Vec3(1));
}

} // namespace
} // namespace quendrix
