/*
 * Checks the panel after a match: its level bar, coin count, buttons and the videos that multiply
 * a win or grant a rematch. Tests start at level 3 with a chosen number of wins, end the match by
 * a helper, and look at the panel at set moments, since bar, coins and buttons change one after
 * another. Events noted in a shared list prove the order of steps that pictures cannot. The last
 * fixture reruns a win and a loss with the gauge variant of the panel.
 */
#include "ads/buttons/rewarded_button_elements.h"
#include "engine/ui/image.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "navigation/nav.h"
#include "screens/level_bar/level_bar_element.h"
#include "screens/result/game_over_panel.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using screens::GameOverPanel;
using screens::LevelBarElement;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ResultPanel : public support::GameTest {
protected:
    // Set in the constructor, so they hold before any test launches the game. Quests, loot boxes
    // and the league would otherwise put screens of their own around the result.
    ResultPanel() {
        Setting("enableQuests", false);
        Setting("lootboxEnabled", false);
        Setting("leaderboardEnabled", false);
    }

    /// Quitting raises events, which must still find the list.
    void TearDown() override { Quit(); }

    /// Level 3 takes three wins, and pays 121 coins for each of the first two.
    void KickOffAtLevelThree(int wins) {
        Launch([wins](PlayerData& record) {
            record.SetLevel(3);
            record.SetWinCountAtCurrentLevel(wins);
            record.SetCurrencyAmount(1000);
        });
        KickOff();
    }

    // The handler takes no arguments, so events of any signature can feed the same list, and their
    // order across different events can be compared.
    template <class... Arguments>
    void Note(engine::Event<Arguments...>& event, std::string name) {
        event.Subscribe(this, [this, name = std::move(name)] { _events.push_back(name); });
    }

    static float LevelBarFill() {
        return support::PlayerHand::Find("LevelBar/Fill").GetComponent<engine::Image>()->FillAmount();
    }

    // Filters a fixed list by what is shown under the open panel. The result keeps the order
    // written here, not the order on screen, and works for either kind of result panel.
    static std::vector<std::string> Buttons() {
        std::vector<std::string> shown{"Home", "NextMatch", "Continue", "Onward", "CoinRush", "Rematch", "Multiply"};
        std::erase_if(shown, [](const std::string& name) { return !IsShown(Panel() + "/" + name); });
        return shown;
    }

    std::vector<std::string> _events;
};

TEST_F(ResultPanel, AWinFillsTheBarAndThenCountsItsCoinsWhichAVideoTriples) {
    KickOffAtLevelThree(1);
    Win();
    WaitForPanel("GameOverPanel");
    // Early enough to catch the panel before the count: the old 1,000 coins and the bar at one win
    // of three, with no button yet.
    RunFor(0.8);
    Snapshot("win-opening");
    EXPECT_EQ(Text("Coins/Amount"), "1,000");
    EXPECT_EQ(Text("EarnedCoins/Amount"), "121");
    EXPECT_FLOAT_EQ(LevelBarFill(), 1.0F / 3);
    EXPECT_THAT(Buttons(), IsEmpty());

    // Longer than the rematch's countdown, which would lead on to the next match if it ran.
    RunFor(10);
    Snapshot("win");
    EXPECT_EQ(Text("Coins/Amount"), "1,121");
    EXPECT_FLOAT_EQ(LevelBarFill(), 2.0F / 3);
    EXPECT_THAT(Buttons(), ElementsAre("Home", "NextMatch", "Multiply"));

    std::tuple<float, int, int> multiplied;
    GameOverPanel::RewardMultiplied().Subscribe(this, [&](float coins, int points, int multiplier) {
        multiplied = {coins, points, multiplier};
    });
    // A video broken off pays nothing and must leave the button usable for the next attempt.
    AbortVideo("GameOverPanel/Multiply");
    EXPECT_EQ(Record().CurrencyAmount(), 1121);
    WatchVideo("GameOverPanel/Multiply");
    RunFor(2);
    Snapshot("win-tripled");
    EXPECT_EQ(multiplied, std::tuple(121.0F, 0, 3));
    // Three times 121 is 363. The first 121 were already paid, so the balance grows by 242, from
    // 1,121 to 1,363.
    EXPECT_EQ(Text("EarnedCoins/Amount"), "363");
    EXPECT_EQ(Text("Coins/Amount"), "1,363");
    EXPECT_THAT(Buttons(), ElementsAre("Home", "NextMatch"));
}

TEST_F(ResultPanel, TheWinThatCompletesALevelLeavesTheBarAtTheStartOfTheNext) {
    KickOffAtLevelThree(2);
    Note(LevelBarElement::LevelingUp(), "leveling up");
    Note(LevelBarElement::LevelBarAnimationStarted(), "started");
    Note(LevelBarElement::LevelBarAnimationFinished(), "finished");
    Note(LevelBarElement::EndArrowSynched(), "emptied");
    Note(LevelBarElement::LevelUp(), "level up");
    Win();
    // Waiting for the full count of five keeps the order check from running on a half-filled list.
    WaitFor("the level-up", [&] { return _events.size() == 5; });
    EXPECT_THAT(_events, ElementsAre("leveling up", "started", "finished", "emptied", "level up"));
    EXPECT_THAT(Buttons(), ElementsAre("Home"));
    RunFrames();
    EXPECT_EQ(Text("LevelBar/CurrentLevel"), "4");
    EXPECT_EQ(LevelBarFill(), 0);
    EXPECT_EQ(Hand().Find("LevelBar/Fill").ChildCount(), 1 + 3) << "the safe fill, and the lines between four wins";

    // Raised by hand because loot boxes are switched off in this fixture. The buttons that lead on
    // are held back until this popup has closed.
    navigation::Nav::Popup()->Closed().Raise("LootBoxPopup");
    RunFor(1);
    Snapshot("level-up");
    EXPECT_THAT(Buttons(), ElementsAre("Home", "Onward", "Multiply"));
}

TEST_F(ResultPanel, ComingBackToAResultDoesNotPlayItAgain) {
    KickOffAtLevelThree(0);
    Win();
    WaitFor("the buttons", [] { return IsShown("NextMatch"); });
    // Kept so that the panel can be opened again with the very same parameters, which is how it
    // can know a result it has already shown.
    const navigation::PanelParamsPtr request = navigation::Nav::Panel()->ActivePanelView()->GetParameters();
    navigation::Nav::Panel()->CloseAndDo([&] { navigation::Nav::Panel()->Open(request); });
    // A tenth of a second is too short for the bar and the coins to play, so the final state must
    // be there from the start.
    RunFor(0.1);
    EXPECT_FLOAT_EQ(LevelBarFill(), 1.0F / 3);
    EXPECT_THAT(Buttons(), ElementsAre("Home", "NextMatch", "Multiply"));
    RunFor(3);
    EXPECT_FLOAT_EQ(LevelBarFill(), 1.0F / 3);
    EXPECT_EQ(Text("Coins/Amount"), "1,121");
}

TEST_F(ResultPanel, AVideoAfterALossKeepsTheWinAndBringsTheSameOpponent) {
    KickOffAtLevelThree(2);
    // A copy, so the comparison at the end still holds the first opponent after the next match has
    // begun.
    const match::TeamData opponent = Match().MatchStatistics().AwayTeamData;
    Lose();
    WaitForPanel("GameOverPanel");
    RunFor(1.5);
    Snapshot("loss");
    EXPECT_THAT(Buttons(), ElementsAre("Home", "Rematch"));
    AbortVideo("GameOverPanel/Rematch");
    // The loss has already taken one win, from 2 to 1. A broken-off video does not give it back;
    // the watched one below does.
    EXPECT_EQ(Record().WinCountAtCurrentLevel(), 1);

    WatchVideo("GameOverPanel/Rematch");
    WaitFor(
        "versus", [] { return IsShown("VersusText"); }, 2);
    WaitForKickOff();
    EXPECT_EQ(Record().WinCountAtCurrentLevel(), 2);
    EXPECT_EQ(Match().MatchStatistics().AwayTeamData, opponent);
}

TEST_F(ResultPanel, ARematchThatLapsesCostsOneSliceAndNoMore) {
    KickOffAtLevelThree(2);
    Draw();
    WaitForPanel("GameOverPanel");
    RunFor(3.5);
    Snapshot("draw");
    EXPECT_THAT(Buttons(), ElementsAre("Home", "Continue", "Rematch"));
    // While the offer stands the bar still shows both wins, and the slice goes once the countdown
    // has ended.
    EXPECT_FLOAT_EQ(LevelBarFill(), 2.0F / 3);

    RunFor(8);
    Snapshot("draw-lapsed");
    EXPECT_THAT(Buttons(), ElementsAre("Home", "Continue"));
    EXPECT_FLOAT_EQ(LevelBarFill(), 1.0F / 3);
    Tap("GameOverPanel/Continue");
    // The short limit shows that Continue leads on at once, since the cost was shown when the
    // offer lapsed.
    WaitForPanel("InGamePanel", 0.5);
    EXPECT_EQ(Record().WinCountAtCurrentLevel(), 1);
}

// A player reaching for Continue as the offer runs out must not be sent back to the same choice.
TEST_F(ResultPanel, APressAsTheRematchLapsesStillLeadsOn) {
    bool lapsed = false;
    bool barFinished = false;
    const auto lapse = [&] {
        WaitFor(
            "the lapse", [&] { return lapsed; }, 12);
    };
    // Each entry runs the game up to one moment around the end of the countdown. The flags are
    // captured by reference, so the same entries serve again after each reset.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"at the lapse", lapse},
        {"as the buttons would go",
         [&] {
             lapse();
             RunFor(0.2);
         }},
        {"while the bar shows the loss",
         [&] {
             lapse();
             RunFor(1);
         }},
        {"as the bar finishes",
         [&] {
             WaitFor(
                 "the bar", [&] { return barFinished; }, 12);
             RunFrames(2);
         }},
    };
    for (const auto& [when, waitForTheMoment] : moments) {
        for (const bool heldAcross : {false, true}) {
            SCOPED_TRACE(std::string(when) + (heldAcross ? ", held across it" : ""));
            lapsed = barFinished = false;
            KickOffAtLevelThree(2);
            ads::RewardedButtonWithFillElement::CountDownFinished().Subscribe(this, [&] { lapsed = true; });
            // The bar may also finish an animation before the lapse. Requiring the lapse and a
            // loss picks out the one that takes the slice away.
            LevelBarElement::LevelBarAnimationFinished().Subscribe(
                this, [&](int change) { barFinished = lapsed && change == LevelBarElement::kLoss; });
            Lose();
            WaitFor("continue", [] { return support::PlayerHand::CanTap("GameOverPanel/Continue"); });
            // The point is stored while the button can be tapped, because the later press has to
            // land there even if the button has gone by then.
            const engine::Vec2 continuePoint = Hand().CenterOf(Hand().Find("GameOverPanel/Continue"));
            if (heldAcross) {
                // Pressed well before the moment and released after it, so that the lapse falls
                // between press and release. The other branch presses just after the moment.
                RunFor(1);
                Hand().PressAt(continuePoint);
                waitForTheMoment();
            } else {
                waitForTheMoment();
                Hand().PressAt(continuePoint);
            }
            Hand().Release();
            // A second press changes nothing.
            Hand().TapAt(continuePoint);
            WaitForPanel("InGamePanel", 3);
            WaitForKickOff();
            EXPECT_EQ(Record().WinCountAtCurrentLevel(), 1);
            Quit();
        }
    }
}

TEST_F(ResultPanel, LeavingALossEarlyFirstShowsWhatItCost) {
    KickOffAtLevelThree(1);
    Note(GameOverPanel::RematchOptionsExpired(), "expired");
    Note(GameOverPanel::HomeButtonClicked(), "home");
    Lose();
    Tap("GameOverPanel/Home");
    // The single win is taken off the bar before the menu opens, although Home was pressed while
    // the rematch was still on offer.
    WaitFor("the empty bar", [] { return LevelBarFill() == 0; });
    WaitForMenu();
    EXPECT_THAT(_events, ElementsAre("expired", "home"));

    // With nothing left to lose there is no rematch, and no wait.
    KickOff();
    Lose();
    WaitForPanel("GameOverPanel");
    RunFor(1);
    Snapshot("loss-without-wins");
    EXPECT_THAT(Buttons(), ElementsAre("Home", "NextMatch"));
    Tap("GameOverPanel/NextMatch");
    WaitForPanel("InGamePanel", 0.5);
}

TEST_F(ResultPanel, LeaguePointsShowBesideTheCoinsAndAreWithheldOffline) {
    Setting("leaderboardEnabled", true);
    for (const bool offline : {false, true}) {
        // Set before the launch, so the whole round runs offline, from the start of the game to
        // its result.
        Options().offline = offline;
        Launch([](PlayerData& record) { record.SetLevel(4); });
        KickOff();
        Win();
        if (!offline) {
            // Online, the league's climb stands between the match and the result and has to be
            // dismissed. Offline the result is awaited directly.
            Tap("LeaderboardProgressPanel/Okay");
        }
        WaitForPanel("GameOverPanel", 40);
        RunFor(4);
        Snapshot(offline ? "win-league-offline" : "win-league");
        EXPECT_EQ(Text("EarnedPoints/Amount"), offline ? "_" : "3");
        EXPECT_EQ(IsShown("EarnedPoints/Offline"), offline);
        EXPECT_EQ(IsShown("PointArrow"), !offline);
        Quit();
    }
}

class TapTimingPanel : public ResultPanel {
protected:
    // Runs after the base constructor, so the other settings stay off and the result opens as
    // TapTimingGameOverPanel.
    TapTimingPanel() { Setting("tapTimingGameOverEnabled", true); }

    static float Needle() { return support::PlayerHand::Find("Gauge/Needle").LocalPosition().x; }
};

TEST_F(TapTimingPanel, TheVideoPaysForWhereTheGaugeStoodAndThePanelGoesHome) {
    KickOffAtLevelThree(0);
    Win();
    WaitForPanel("TapTimingGameOverPanel");
    RunFor(4);
    Snapshot("tap-timing-win");
    EXPECT_THAT(Buttons(), ElementsAre("Home", "Onward", "Multiply"));

    AbortVideo("Multiply");
    // Waiting for the edge first makes the needle travel back, so the tap falls on a fresh pass
    // through the middle and not on a needle resting there.
    WaitFor(
        "the edge of the gauge", [] { return Needle() > 400; }, 2);
    WaitFor(
        "the middle of the gauge", [] { return std::abs(Needle()) < 50; }, 2);
    // Tap and video are separate steps here, so that the tap lands while the needle is still
    // within 50 of the middle.
    Hand().Tap("Multiply");
    FinishVideo();
    // The win brings 1,000 to 1,121, and the middle of the gauge adds five times 121, or 605, for
    // 1,726.
    EXPECT_EQ(Record().CurrencyAmount(), 1121 + 5 * 121);
    WaitForMenu();
}

TEST_F(TapTimingPanel, ALossHasNoGaugeAndItsRematchCanBeTurnedDown) {
    KickOffAtLevelThree(1);
    Lose();
    WaitForPanel("TapTimingGameOverPanel");
    RunFor(3.5);
    Snapshot("tap-timing-loss");
    EXPECT_FALSE(IsShown("Gauge"));
    Tap("TapTimingGameOverPanel/Onward");
    WaitForKickOff();
    // Turning the rematch down makes the loss final, so the one win the match began with is gone.
    EXPECT_EQ(Record().WinCountAtCurrentLevel(), 0);
}

} // namespace
} // namespace quendrix
