/*
 * Places rewarded and remove-ads buttons over the main menu and checks when they can be pressed
 * and what they report. A test describes its button in YAML, and the fixture turns that into an
 * object named Offered, which is then tapped or queried. Results of videos gather in the fixture
 * in the order they arrive. Connection, overlays, popups and adverts are then changed around the
 * button to see how it reacts.
 */
#include "ads/buttons/rewarded_button_elements.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "navigation/nav.h"
#include "support/game/advert_test.h"

namespace quendrix::ads {
namespace {

using navigation::Nav;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RewardedVideoResult;

class AdButtonTest : public support::AdvertTest {
protected:
    /// Puts the button, named "Offered", over the main menu.
    engine::Object& Place(const std::string& yaml) {
        // The text is spliced into a YAML mapping after the name, so callers pass bare key and
        // value pairs without outer braces. It must be registered before the template of the same
        // name can be instantiated.
        engine::Assets::AddText("offer.yaml",
                                "{Canvas: {sortingOrder: 50}, children: [{name: Offered, " + yaml + "}]}");
        return *engine::Template("offer").Instantiate().Find("Offered");
    }
    // Only for buttons that carry a RewardedVideoButtonBehaviour, since the component is
    // dereferenced unchecked. Others go through Place. Results end up in _results, which is not
    // cleared between videos.
    RewardedVideoButtonBehaviour& Offer(const std::string& yaml) {
        auto& button = *Place(yaml).GetComponent<RewardedVideoButtonBehaviour>();
        button.VideoFinished().Subscribe(this, [this](RewardedVideoResult result) { _results.push_back(result); });
        return button;
    }

    std::vector<RewardedVideoResult> _results;
};

TEST_F(AdButtonTest, IsOfferedAgainUntilItsVideoHasBeenWatched) {
    Launch();
    auto& button = Offer("template: adverts/rewarded_button");

    Tap("Offered");
    // A second press while the video is already showing must not count. The button is pressed four
    // times in this test, yet only three results arrive.
    Hand().Tap("Offered");
    Tap("Advert/Close");
    RunFor(0.5);
    Script(AdKind::Rewarded).showing = Showing::Fails;
    Tap("Offered");
    RunFor(1);
    // The script stays in force until changed, so playing has to be restored before the video that
    // is to be watched.
    Script(AdKind::Rewarded).showing = Showing::Plays;
    WatchVideo("Offered");
    EXPECT_THAT(_results, ElementsAre(Aborted, Failed, Watched));
    EXPECT_FALSE(button.IsClickable());

    // A watched button is spent, but switching its object off and on makes it available again.
    button.GetObject().SetActive(false);
    button.GetObject().SetActive(true);
    EXPECT_TRUE(button.IsClickable());
}

TEST_F(AdButtonTest, AReusableButtonSurvivesAPressAsTheConnectionDrops) {
    Launch();
    auto& button = Offer("template: ui/plain_button, RewardedVideoButtonBehaviour: {isReusable: true}");
    WatchVideo("Offered");
    ASSERT_TRUE(button.IsClickable());

    SetOnline(false);
    EXPECT_FALSE(button.IsClickable());
    // Calls the handler directly, as a press would that was already under way when the button
    // became unclickable. The player is told about the connection and no result is added, so the
    // list below still holds one entry.
    button.OnClicked();
    EXPECT_EQ(Overlay(), "NoInternetOverlay");

    SetOnline(true);
    EXPECT_TRUE(button.IsClickable());
    EXPECT_THAT(_results, ElementsAre(Watched));
}

TEST_F(AdButtonTest, TheCountdownStandsStillWhileThePlayerCannotAnswer) {
    // Set before the launch and named as remoteKey below, this makes the countdown last 4 seconds.
    // After 1 second the fill stands at 3/4 = 0.75.
    Setting("offerSeconds", 4);
    Launch();
    int lapses = 0;
    RewardedButtonWithFillElement::CountDownFinished().Subscribe(this, [&] { ++lapses; });
    auto& button = Offer(
        "template: adverts/rewarded_countdown_button, RewardedButtonWithFillElement: {remoteKey: offerSeconds},"
        "overrides: {$Label: {Label: {text: Rematch}}}");
    const auto& fill = *Hand().Find("Offered/TimeLeft").GetComponent<engine::Image>();
    RunFor(1);
    Snapshot("rewarded_button");
    EXPECT_NEAR(fill.FillAmount(), 0.75, 0.01);

    // Each pair starts and ends one thing that keeps the player from answering. The interstitial
    // has an empty second step because the loop waits for the button to be released anyway.
    const std::pair<std::function<void()>, std::function<void()>> interruptions[] = {
        {[&] { App().SetFocus(false); }, [&] { App().SetFocus(true); }},
        {[] { Nav::Overlay()->Open("NoInternetOverlay"); }, [] { Nav::Overlay()->Close(); }},
        {[] { Nav::Popup()->Register("LanguagePopup", navigation::NavigationType::Queue); },
         [] { Nav::Popup()->Close(); }},
        {[] { Policy().ForceShowInterstitial(); }, [] {}},
        {[&] { SetOnline(false); }, [&] { SetOnline(true); }},
    };
    for (const auto& [begin, end] : interruptions) {
        begin();
        // The fill is read only once the hold has taken effect, as it may still shrink until then.
        // The 2 seconds that follow, five times over, would use up the countdown if a hold failed
        // to stop it.
        WaitFor("the hold", [&] { return !button.IsClickable(); });
        const float held = fill.FillAmount();
        RunFor(2);
        EXPECT_NEAR(fill.FillAmount(), held, 0.01);
        end();
        WaitFor("the release", [&] { return button.IsClickable(); });
    }
    EXPECT_EQ(lapses, 0);

    // About 3 of the 4 seconds are left, so this carries the countdown past its end. It must be
    // announced once.
    RunFor(3);
    EXPECT_EQ(lapses, 1);
    EXPECT_FALSE(button.IsClickable());
}

TEST_F(AdButtonTest, TheRatingPromptWithholdsTheCountdown) {
    // The count has to be in the record before the game starts.
    Launch([](PlayerData& record) { record.SetTotalInterstitialCount(5); });
    auto& button = Offer(
        "template: adverts/rewarded_countdown_button, RewardedButtonWithFillElement: {shouldRateUsBlockCountdown: "
        "true}");
    RunFor(6);

    EXPECT_TRUE(button.InRateUsState());
    EXPECT_TRUE(button.IsClickable());
}

TEST_F(AdButtonTest, TheNetworkNotifierFollowsTheConnection) {
    Launch();
    auto& button = Offer("template: ui/plain_button, NetworkNotifierRewardedVideoButton: {noInternetIcon: $Icon}");
    const engine::Object& icon = *button.GetObject().Find("$Icon");

    // Going offline first makes both changes happen. The icon is the exact opposite of the
    // button's clickability.
    for (const bool online : {false, true}) {
        SetOnline(online);
        EXPECT_EQ(button.IsClickable(), online);
        EXPECT_EQ(icon.IsActiveSelf(), !online);
    }
}

TEST_F(AdButtonTest, TheRemoveAdsButtonShowsWhileThereAreAdvertsAndNeedsAConnection) {
    Launch();
    // Uses Place because this button has no rewarded video behaviour for Offer to subscribe to.
    const engine::Object& button = Place("template: ui/button, GameNoAdsBehaviour: {}");
    SetOnline(false);
    Tap("Offered");
    EXPECT_EQ(Overlay(), "NoInternetOverlay");

    Record().SetIsAdsActive(false);
    EXPECT_FALSE(button.IsActiveSelf());
    Record().SetIsAdsActive(true);
    EXPECT_TRUE(button.IsActiveSelf());
}

TEST_F(AdButtonTest, EveryRewardedButtonOfTheGameHasAReason) {
    Launch();
    // Screens that have not been opened are built here so their buttons exist, and the search
    // includes inactive objects because most of these are not showing.
    Nav::Panel()->BuildAll();
    Nav::Popup()->BuildAll();
    Nav::Overlay()->BuildAll();

    const auto buttons = engine::Scene::FindAll<RewardedVideoButtonBehaviour>(engine::Search::IncludeInactive);
    // Without this check an empty search would let the loop below pass without testing anything.
    EXPECT_THAT(buttons, testing::Not(IsEmpty()));
    for (const RewardedVideoButtonBehaviour* button : buttons) {
        EXPECT_NE(button->RewardedReason(), "") << button->GetObject().Path();
    }
}

} // namespace
} // namespace quendrix::ads
