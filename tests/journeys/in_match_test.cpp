/*
 * Looks at what a player sees between the tap on Play and the final whistle: the line-up with its
 * search, versus and countdown, the hints, the ball's marker, the overtime clock, the goal title
 * and the banner. The journeys open the line-up at a chosen level, as the level decides which
 * helps appear, and several then take the ball out of play so that no goal cuts them short. Timing
 * is checked by running the game to just before and just after a moment, or frame by frame while
 * samples are collected. Positions are compared in canvas units or in screen pixels, with the
 * conversion done in the test.
 */
#include "ads/zan_ad_controller.h"
#include "characters/character_behaviour.h"
#include "characters/player_controller.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "match/ball/ball_behaviour.h"
#include "match/lineup/game_start_opponent_search_animation_behaviour.h"
#include "match/match_controller.h"
#include "navigation/animations/swap_animation_behaviour.h"
#include "navigation/nav.h"
#include "screens/hud/in_game_panel.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using match::MatchLineupAnimationBehaviour;
using ::testing::ElementsAre;

class InMatch : public support::GameTest {
protected:
    InMatch() { Setting("enableQuests", false); }

    /// Plays as far as the cards' sliding in.
    void OpenLineup(int level, int wins = 0) {
        // With a team already chosen, Play leads straight to the line-up instead of asking for a
        // country first.
        Launch([&](PlayerData& record) {
            record.SetLevel(level);
            record.SetWinCountAtCurrentLevel(wins);
            record.SetPlayerTournamentTeam("brazil");
            record.SetPlayerTournamentTeamSelected(true);
        });
        Tap("MainMenuPanel/Play");
        WaitForPanel("InGamePanel");
    }

    /// With the ball out of everyone's reach, so that the match stays open.
    void KickOffWithoutBall(int level) {
        OpenLineup(level);
        WaitForKickOff();
        Match().LockBall(true);
        Match().Ball()->GetObject().SetPosition({0, 12, 0});
    }

    static std::string NameOnTheReel() {
        return support::PlayerHand::Find("AwayCard/NameWindow")
            .GetComponent<navigation::SwapTextAnimationBehaviour>()
            ->PrimaryElement()
            .Text();
    }

    // Works only while the in-game panel is the active one: the cast to a reference throws for the
    // parameters of another panel. The result refers into those parameters and should be read on
    // the spot, not kept.
    static const match::TeamData& Opponent() {
        return dynamic_cast<screens::InGamePanelParams&>(*navigation::Nav::Panel()->ActiveParams()).AwayTeamData;
    }
};

// The name depends on required minus wins: one missing is the final, two the semi-final, three the
// quarter-final. More than three, or none, falls back to the play-off, and a level that needs a
// single win is a knock-out.
TEST(RoundTerm, NamesTheRoundAfterTheWinsStillNeeded) {
    const std::tuple<int, int, std::string> cases[] = {
        {0, 1, "KnockOut"},     {3, 4, "Final"},   {2, 4, "SemiFinal"},
        {1, 4, "QuarterFinal"}, {1, 5, "Playoff"}, {4, 4, "Playoff"},
    };
    for (const auto& [wins, required, round] : cases) {
        EXPECT_EQ(match::RoundTerm(wins, required), "InGameTextsFetch/" + round) << wins << " of " << required;
    }
}

TEST_F(InMatch, TheSearchSpinsPastOtherTeamsAndStopsOnTheOpponent) {
    OpenLineup(3, 1);
    MatchLineupAnimationBehaviour::CountdownIterated().Subscribe(this, [] { ADD_FAILURE() << "counts down"; });
    std::vector<std::string> names{NameOnTheReel()};
    double spinning = 0;
    bool settled = false;
    MatchLineupAnimationBehaviour::VersusAnimCompleted().Subscribe(this, [&] { settled = true; });
    // Stepping by single frames catches every name on the reel. The limit of 600 ends the loop if
    // the versus animation never completes.
    for (int frame = 1; !settled && frame < 600; ++frame) {
        RunFrames();
        if (NameOnTheReel() != names.back()) {
            names.push_back(NameOnTheReel());
            spinning = frame * kFrameTime;
        }
        if (frame == 80 || frame == 230) {
            // Level 3 needs three wins and one is there, so two are missing: a semi-final.
            EXPECT_EQ(Text(frame == 80 ? "Finding/Title" : "Found/Title"), "SEMI-FINAL");
            Snapshot("search-" + std::to_string(frame));
        }
    }
    // The name at the start and ten changes. The first occurrence of the opponent has to be the
    // last entry, so the reel may not pass the opponent's name on its way.
    EXPECT_EQ(names.size(), 11U);
    EXPECT_EQ(std::ranges::find(names, Opponent().Name), names.end() - 1);
    // Holds the time of the last change of name, thus the moment the reel stopped, about 3.3
    // seconds after the line-up opened.
    EXPECT_NEAR(spinning, 0.5 + 0.3 + 2.5, 0.25);
    WaitForKickOff();
    EXPECT_FALSE(IsShown("Demonstration"));
}

TEST_F(InMatch, WithoutTheSearchTheCardsStandForVersusAndTheCountdown) {
    Setting("opponentSearchEnabled", false);
    Setting("msaCountdownEnabled", true);
    Setting("showProfileVsScreen", true);
    OpenLineup(2);
    std::vector<int> counted;
    MatchLineupAnimationBehaviour::CountdownIterated().Subscribe(this, [&](int left) { counted.push_back(left); });

    RunFor(1.2);
    Snapshot("versus");
    EXPECT_TRUE(IsShown("VersusText"));
    EXPECT_EQ(NameOnTheReel(), Opponent().Name);
    EXPECT_EQ(Text("HomeCard/Level"), "LEVEL 2");
    EXPECT_EQ(Text("AwayCard/Level"), "LEVEL " + std::to_string(Opponent().Level));
    EXPECT_FALSE(IsShown("AwayCard/Rank"));

    RunFor(1.5);
    Snapshot("countdown");
    EXPECT_FALSE(IsShown("VersusText"));
    EXPECT_EQ(Text("Countdown"), "3");
    WaitForKickOff();
    // The 3 is on show when the countdown begins and raises no event; each event carries the
    // number that follows.
    EXPECT_THAT(counted, ElementsAre(2, 1, 0));
}

TEST_F(InMatch, FromLevelFourTheQuestsTakeThePlaceOfTheTutorial) {
    Setting("enableQuests", true);
    // The two levels on either side of the limit: at 3 only the demonstration is shown, at 4 only
    // the quest strip.
    for (const int level : {3, 4}) {
        OpenLineup(level);
        RunFor(3.6);
        Snapshot("lineup-level-" + std::to_string(level));
        EXPECT_EQ(IsShown("Demonstration"), level == 3);
        EXPECT_EQ(IsShown("QuestStrip"), level == 4);
        Quit();
    }
}

TEST_F(InMatch, TheDemonstrationPressesChargesAndLetsTheFigurePlayEachMove) {
    OpenLineup(3);
    WaitFor("the demonstration", [] { return IsShown("Demonstration"); });
    std::vector<std::string> poses;
    float deepestPress = 1;
    float fullestCharge = 0;
    for (int frame = 0; frame < 200 && IsShown("Demonstration"); ++frame) {
        const std::string pose =
            support::PlayerHand::Find("Demonstration/Footballer").GetComponent<engine::Image>()->Sprite()->name;
        // A pose is noted only when it differs from the last one, which reduces some 200 frames to
        // the sequence of moves.
        if (poses.empty() || poses.back() != pose) {
            poses.push_back(pose);
        }
        deepestPress = std::min(deepestPress, support::PlayerHand::Find("Demonstration/PressingHand").LocalScale().x);
        fullestCharge =
            std::max(fullestCharge,
                     support::PlayerHand::Find("Demonstration/CircleFill").GetComponent<engine::Image>()->FillAmount());
        RunFrames();
    }
    EXPECT_THAT(poses, ElementsAre("footballer_standing", "footballer_kicking", "footballer_standing",
                                   "footballer_sliding", "footballer_standing"));
    // Both extremes are sampled once a frame and may fall just beside the true peak, hence the
    // tolerances.
    EXPECT_NEAR(deepestPress, 0.7F, 0.02F);
    EXPECT_NEAR(fullestCharge, 1, 0.05F);
}

TEST_F(InMatch, ABeginnerWhoDoesNotSteerIsShownHow) {
    KickOffWithoutBall(2);
    RunFor(1.8);
    // The hint is due between 1.8 and 2.4 seconds after the kick-off if nobody steers. Both sides
    // are checked, so a change of the delay has to keep within them or move these two waits.
    EXPECT_FALSE(IsShown("DragHint"));
    RunFor(0.6);
    Snapshot("drag-hint");
    EXPECT_TRUE(IsShown("DragHint"));

    // The drag begins on the hint, which must not be in its way.
    Hand().PressAt(Hand().CenterOf(Hand().Find("DragHint")));
    Hand().MoveBy({0, 200}, 5);
    EXPECT_FALSE(IsShown("DragHint"));
    Hand().Release();
    WaitFor(
        "the hint's return", [] { return IsShown("DragHint"); }, 6);
    Quit();

    KickOffWithoutBall(3);
    // Level 3 no longer counts as a beginner. Here running into the time limit is the expected
    // outcome, so the result is asserted as false.
    EXPECT_FALSE(RunUntil([] { return IsShown("DragHint"); }, 7));
}

TEST_F(InMatch, EachChargeHintShowsOnlyAFewTimes) {
    OpenLineup(1);
    WaitForKickOff();
    // Raises the full-charge event directly, five times on and off, and gathers the hints that
    // appear. Lowering the charge has to hide the hint at once, or the next round would count the
    // old one.
    const auto hintsOfFiveCharges = [this](const char* picture) {
        std::vector<std::string> hints;
        for (int charge = 0; charge < 5; ++charge) {
            Match().PlayerController().FullyCharged().Raise(true);
            if (IsShown("CenterHint")) {
                hints.push_back(Text("CenterHint"));
                Snapshot(picture);
                // It lies below the footballer, over nobody it runs at and not over the ball.
                const engine::Vec2 screen = engine::Screen::Size();
                // The canvas is 1920 units high with its origin in the middle, while the screen
                // counts pixels from the bottom. On a screen 960 pixels high, a top edge at -480
                // becomes 480 - 240 = 240.
                const float top =
                    screen.y / 2 +
                    engine::RectTransform::Of(Hand().Find("CenterHint")).WorldRect().max.y * screen.y / 1920;
                const auto onScreen = [](const engine::Object& object) {
                    return engine::Camera::Main()->WorldToScreenPoint(object.Position()).y;
                };
                EXPECT_LT(top, onScreen(Match().PlayerController().GetPlayer()->GetObject()));
                EXPECT_LT(top, onScreen(Match().Ball()->GetObject()));
            }
            Match().PlayerController().FullyCharged().Raise(false);
            EXPECT_FALSE(IsShown("CenterHint"));
        }
        return hints;
    };
    characters::CharacterBehaviour& player = *Match().PlayerController().GetPlayer();
    // Half a unit in front of the footballer the ball is picked up, and having it selects the hint
    // for shooting.
    Match().Ball()->GetObject().SetPosition(player.GetObject().Position() + player.GetObject().Forward() * 0.5F);
    WaitFor(
        "the ball", [&] { return player.HasBall(); }, 2);
    EXPECT_EQ(hintsOfFiveCharges("shoot-hint"), std::vector<std::string>(2, "Let go to shoot!"));
    Match().ReleaseBallFromAll();
    // Each hint has a count of its own: shooting was shown twice in five charges, and sliding
    // still gets its full three afterwards.
    EXPECT_EQ(hintsOfFiveCharges("slide-hint"), std::vector<std::string>(3, "Let go to slide!"));
}

TEST_F(InMatch, AMarkerRidesTheEdgeTowardsABallOutOfThePicture) {
    KickOffWithoutBall(3);
    // The banner appears between 1 and 1.5 seconds after the kick-off, so two seconds make sure it
    // is there for the second half of this test.
    RunFor(2);
    // Takes a place as a share of the screen, where values outside 0 to 1 lie beyond its edges,
    // and puts the ball there at a depth of 12 from the camera. The frames after it let the marker
    // follow.
    const auto putBall = [this](const engine::Vec2& shareOfScreen) {
        const engine::Vec3 point(shareOfScreen * engine::Screen::Size(), 12);
        Match().Ball()->GetObject().SetPosition(engine::Camera::Main()->ScreenToWorldPoint(point));
        RunFrames(3);
    };
    putBall({0.5F, 0.8F});
    EXPECT_FALSE(IsShown("BallIndicator/Marker"));

    putBall({1.5F, 0.75F});
    Snapshot("ball-indicator");
    const engine::Rect marker = engine::RectTransform::Of(Hand().Find("BallIndicator/Marker")).WorldRect();
    // The right edge of the canvas is at 540 and the marker keeps 40 away from it. Its height
    // follows the ball: a share of 0.75 lies (0.75 - 0.5) * 1920 = 480 above the middle.
    EXPECT_NEAR(marker.max.x, 540 - 40, 1);
    EXPECT_NEAR(marker.Center().y, 480, 30);

    // Behind the footballer, the ball's marker stands clear of the banner along the bottom.
    ASSERT_TRUE(ads::ZanAdController::Instance()->IsBannerVisible());
    putBall({0.5F, -0.5F});
    ASSERT_TRUE(IsShown("BallIndicator/Marker"));
    Snapshot("ball-indicator-behind");
    const engine::Rect disc = engine::RectTransform::Of(Hand().Find("BallIndicator/Marker/Disc")).WorldRect();
    EXPECT_GT(disc.min.y, engine::RectTransform::Of(Hand().Find("Banner/Strip")).WorldRect().max.y);
}

TEST_F(InMatch, OvertimeHasAClockAndNothingOfItIsLeftForTheNextMatch) {
    Setting("matchTime", 3);
    Setting("extraTime", 5);
    KickOffWithoutBall(3);
    EXPECT_FALSE(IsShown("Overtime"));
    WaitFor("overtime", [] { return IsShown("Overtime"); });
    RunFor(1.5);
    Snapshot("overtime");
    // Of five extra seconds 1.5 have passed; the 3.5 left are shown as 4.
    EXPECT_EQ(Text("Overtime/Seconds"), "4");
    WaitFor("the whistle", [] { return IsShown("TimesUp"); });
    RunFor(1.5);
    Snapshot("times-up");

    Tap("GameOverPanel/NextMatch");
    WaitForKickOff();
    EXPECT_FALSE(IsShown("Overtime") || IsShown("TimesUp"));
    Score(match::Side::Home);
    RunFor(0.4);
    // The title comes with a delay after the goal: absent at 0.4 seconds, and nearly at full size
    // by 1.5.
    EXPECT_FALSE(IsShown("GoalTitle"));
    RunFor(1.1);
    Snapshot("goal");
    EXPECT_GT(Hand().Find("GoalTitle").LocalScale().x, 0.9F);

    Tap("GameOverPanel/NextMatch");
    WaitForPanel("InGamePanel");
    EXPECT_FALSE(IsShown("GoalTitle"));
}

TEST_F(InMatch, TheBannerAdvertWaitsUntilPlayIsUnderWay) {
    KickOffWithoutBall(3);
    RunFor(1);
    EXPECT_FALSE(ads::ZanAdController::Instance()->IsBannerVisible());
    RunFor(0.5);
    EXPECT_TRUE(ads::ZanAdController::Instance()->IsBannerVisible());
}

} // namespace
} // namespace quendrix
