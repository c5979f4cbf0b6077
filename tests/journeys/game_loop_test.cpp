/*
 * Drives the game from its start through menu, match, result and back, and checks the saved
 * progress, the scene and the reports to the server along the way. Settings, options and files are
 * prepared before the launch; the launch callback then fills in the player's record. Matches are
 * ended on demand as won, lost or drawn, and the next step is a tap on the result panel or a
 * restart. Expectations on the record come after such a step, because some changes are made on
 * leaving the result and not at the whistle.
 */
#include <fstream>

#include "characters/character_behaviour.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "gm_client/tuning/live_tune.h"
#include "gm_client/zan_gm.h"
#include "match/ball/ball_behaviour.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using match::GameController;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GameLoop : public support::GameTest {
protected:
    GameLoop() {
        // Quests and lootboxes put screens of their own after a match, and have their own journeys.
        Setting("enableQuests", false);
        Setting("lootboxEnabled", false);
    }

    // Both streaks start above zero, so that their reset can be seen, and the two wins leave room
    // for a loss to take one away.
    static void TwoWinsIntoLevelFour(PlayerData& record) {
        record.SetLevel(4);
        record.SetWinCountAtCurrentLevel(2);
        record.SetCurrentWinStreak(2);
        record.SetQuestWinStreak(2);
    }

    // The menu holds one character and a match ten, with a single ball in both. Anything that
    // outlives its match raises one of these counts. The camera is recognised by a part of its
    // object's path.
    static void ExpectScene(std::size_t characters, const char* camera) {
        EXPECT_EQ(engine::Scene::FindAll<characters::CharacterBehaviour>().size(), characters);
        EXPECT_EQ(engine::Scene::FindAll<match::BallBehaviour>().size(), 1U);
        EXPECT_THAT(engine::Scene::Find<engine::CameraDirector>()->Live()->GetObject().Path(), HasSubstr(camera));
    }
};

// The parameter says whether the game runs offline; the same journey has to succeed either way.
class FirstStart : public GameLoop, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstStart, LeadsToAWinThatSurvivesARestart) {
    Options().offline = GetParam();
    // A bare start is used here because the loading panel itself is to be seen; the test then
    // waits for the menu on its own.
    Start();
    WaitForPanel("LoadingPanel");
    Snapshot("loading");
    WaitForPanel("MainMenuPanel");
    RunFor(2);
    Snapshot("first-menu");

    Tap("MainMenuPanel/Play");
    WaitForPopup("CountryPopup");
    Tap("CountryPopup/brazil");
    Snapshot("country");
    Tap("CountryPopup/Confirm");
    WaitForPanel("InGamePanel");
    RunFor(1.5);
    Snapshot("opponent-search");
    EXPECT_TRUE(IsShown("Demonstration"));
    WaitForKickOff();
    EXPECT_EQ(Match().MatchStatistics().HomeTeamData.TournamentTeam, "brazil");
    RunFor(1);
    Snapshot("kick-off");
    WaitFor(
        "the hint to steer", [] { return IsShown("DragHint"); }, 5);

    Win();
    WaitForPanel("GameOverPanel");
    RunFor(4);
    Snapshot("first-win");
    EXPECT_EQ(Record().CurrencyAmount(), 106);
    EXPECT_EQ(Record().Level(), 2);

    Restart();
    EXPECT_EQ(Record().CurrencyAmount(), 106);
    EXPECT_EQ(Record().Level(), 2);
    // The single win was used up by the step to level 2, so the count for the new level begins at
    // zero and stays there after the restart.
    EXPECT_EQ(Record().WinCountAtCurrentLevel(), 0);
}

// The generator turns the flag into a readable test name, which GoogleTest requires to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(, FirstStart, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "Offline" : "Online"; });

TEST_F(GameLoop, EveryWayOutOfALossEndsTheStreak) {
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"continue",
         [&] {
             Tap("GameOverPanel/Continue");
             WaitForPanel("InGamePanel");
         }},
        {"home",
         [&] {
             Tap("GameOverPanel/Home");
             WaitForMenu();
         }},
        {"quit", [&] { Restart(); }},
    };
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        Launch(TwoWinsIntoLevelFour);
        KickOff();
        Lose();
        WaitForPanel("GameOverPanel");
        EXPECT_EQ(Record().WinCountAtCurrentLevel(), 1);
        // A loss takes a win away at once, from 2 to 1, but the streak stands as long as the
        // result panel is open. Only leaving it, by whichever way, sets both streaks to zero.
        // Checking before and after the way out pins down that order.
        EXPECT_EQ(Record().CurrentWinStreak(), 2);
        leave();
        EXPECT_EQ(Record().WinCountAtCurrentLevel(), 1);
        EXPECT_EQ(Record().CurrentWinStreak(), 0);
        EXPECT_EQ(Record().QuestWinStreak(), 0);
        EXPECT_EQ(Record().CurrencyAmount(), 0);
        // The game has to be closed before the next way out can launch it again, with the record
        // set back to two wins.
        Quit();
    }
}

TEST_F(GameLoop, MatchAfterMatchLeavesNothingBehind) {
    Launch([](PlayerData& record) { record.SetLevel(3); });
    std::vector<float> payments;
    int sessions = 0;
    // The coin event belongs to the controller's instance, so the subscription has to follow the
    // launch; the session event is static.
    GameController::Instance()->CoinAdded().Subscribe(this, [&](float amount) { payments.push_back(amount); });
    GameController::SessionCompleted().Subscribe(this, [&] { ++sessions; });
    ExpectScene(1, "Menu");

    KickOff();
    ExpectScene(10, "InGame");
    Draw();
    EXPECT_EQ(Match().MatchStatistics().MatchResult, match::MatchResultType::Draw);
    Tap("GameOverPanel/NextMatch");

    WaitForKickOff();
    ExpectScene(10, "InGame");
    Win();
    Tap("GameOverPanel/Home");
    WaitForMenu();
    RunFrames();
    ExpectScene(1, "Menu");
    // Two matches have been played by now, yet one session is counted: going on to the next match
    // does not complete a session, while going home does.
    EXPECT_EQ(sessions, 1);

    KickOff();
    ExpectScene(10, "InGame");
    Win();
    WaitForPanel("GameOverPanel");
    RunFor(10);
    // The ten seconds before this leave time for a late or repeated payment to arrive. The draw
    // pays nothing and each win pays once, so a listener left over from an earlier match would
    // show up as an extra 121.
    EXPECT_THAT(payments, ElementsAre(121, 121));
    EXPECT_EQ(Record().PlayedMatchCount(), 3);
    EXPECT_EQ(Record().WinCountAtCurrentLevel(), 2);
}

// Level 3 asks for three wins, so starting with two makes the next win a level-up. Declining the
// prompt still marks it as displayed and clears the request, which keeps it from being due again.
TEST_F(GameLoop, ALevelUpBringsTheRatingPromptOnTheWayHome) {
    Setting("showSpInMainMenu", true);
    Launch([](PlayerData& record) {
        record.SetLevel(3);
        record.SetWinCountAtCurrentLevel(2);
    });
    KickOff();
    Win();
    // The coins of the level-up come first.
    Tap("UnlockPopup/Claim", 30);
    Tap("GameOverPanel/Home");
    Tap("RatingPrompt/Decline");
    WaitForMenu();
    EXPECT_TRUE(Record().RateUsDisplayed());
    EXPECT_FALSE(Record().ShowRateUs());
}

TEST_F(GameLoop, ThePlayerIsToldOfADamagedSave) {
    // The temporary stream is closed at the end of this statement, so the damaged bytes are on
    // disk before the launch reads them. The kick-off at the end shows that the game stays
    // playable after the notice.
    std::ofstream(Options().dataDirectory / "save.db") << std::string(4096, 'x');
    Launch();
    WaitForPopup("GeneralInfoPopup");
    RunFor(1);
    Snapshot("damaged-save");
    Tap("GeneralInfoPopup/Close");
    KickOff();
}

TEST_F(GameLoop, AClientThatIsTooOldIsAskedToUpdate) {
    Setting("gameSettings", engine::Json::Object{{"minClientVersion", 9999}});
    Launch();
    WaitForPopup("UpdateRequiredPopup");
    RunFor(1);
    Snapshot("update-required");
}

TEST_F(GameLoop, ALossAndAWinAreReportedAsAttemptsAtTheFirstWin) {
    Launch();
    KickOff();
    Lose();
    Tap("GameOverPanel/NextMatch");
    WaitForKickOff();
    Win();
    RunFor(2);

    std::vector<std::string> steps;
    // Each request carries a JSON array of steps, and one array may hold several. They are joined
    // into one list, in the order received, so the expectation does not depend on how the game
    // groups them. Status 0 is the lost attempt and 1 the won one.
    for (const engine::HttpForm& form : Server().Requests("/updatePlayerProgress")) {
        const engine::Json progress = engine::Json::Parse(*form.Find("progress"));
        for (const engine::Json& step : progress.AsArray()) {
            steps.push_back(step.At("stepName").AsString() + ":" + step.At("status").ToString());
        }
    }
    EXPECT_THAT(steps, ElementsAre("GameStart:1", "L01:0", "L01:1"));
}

// With live tuning switched on by the server, a device that draws few frames is drawn smaller; the frame rate at the
// start of a match settles the quality, which the server is told of once and which the next start takes as it is.
TEST_F(GameLoop, ASlowDeviceIsDrawnAtALowerQualityThatItKeeps) {
    Setting("gameSettings", engine::Json::Object{{"liveTuneEnabled", true}});
    // Draws the frames a device of this speed would manage in the given time: 16 fps for 5 seconds
    // is 80 frames of 62.5 ms.
    const auto runAt = [this](int fps, double seconds) { RunFrames(static_cast<int>(fps * seconds), 1.0 / fps); };
    Start();
    // Taken before the first slow frame is run, as the size to compare the tuned one with.
    const glm::ivec2 full = engine::Screen::Resolution();
    runAt(16, 5);
    WaitForMenu();
    const glm::ivec2 tuned = engine::Screen::Resolution();
    EXPECT_LT(tuned.x, full.x);
    EXPECT_LT(tuned.y, full.y);
    Snapshot("tuned-menu");

    KickOff();
    runAt(32, 6);
    Win();
    RunFor(2);
    const auto reports = Server().Requests("/performance");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports.front().Find("qualitySetting"), "3");
    EXPECT_EQ(reports.front().Find("initialFps"), "16");
    EXPECT_EQ(reports.front().Find("finalFps"), "32");
    EXPECT_TRUE(gm_client::ZanGm::LiveTune().IsTuningCompleted());

    Restart();
    RunFor(5);
    EXPECT_EQ(engine::Screen::Resolution(), tuned);
    KickOff();
    Win();
    RunFor(2);
    // Still the one report of the first run: the restarted game took over the stored quality, as
    // the unchanged resolution above shows, and had nothing new to tell.
    EXPECT_EQ(Server().Requests("/performance").size(), 1U);
}

} // namespace
} // namespace quendrix
