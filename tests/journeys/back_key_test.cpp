/*
 * Presses the Back key over a popup, in the menu, on a menu screen, during a match and on its
 * result, and checks what each press closes, leaves or ignores. Presses go through the input
 * queue, so a test lets time run or waits for a panel to see their effect.
 */
#include <fstream>

#include "engine/ui/input/input.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using engine::Application;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class BackKey : public support::GameTest {
protected:
    BackKey() {
        Setting("enableQuests", false);
        Setting("lootboxEnabled", false);
    }

    /// Escape, as the window queues it.
    void Press() { Hand().PressKey(engine::Key::Back); }
};

TEST_F(BackKey, ClosesAPopupAndQuitsTheMenuOnlyOnAQuickSecondPress) {
    // A damaged save is told of with a popup that can be closed.
    std::ofstream(Options().dataDirectory / "save.db") << std::string(4096, 'x');
    Launch();
    WaitForPopup("GeneralInfoPopup");
    RunFor(1);
    Press();
    WaitForPopup("");
    EXPECT_EQ(Panel(), "MainMenuPanel");

    Press();
    RunFor(1);
    EXPECT_FALSE(Application::QuitRequested()) << "the first press only arms";
    // The first press has expired after a second, so this one counts as a first press again. The
    // next follows after half a second and quits, which puts the limit between the two intervals.
    Press();
    RunFor(0.5);
    EXPECT_FALSE(Application::QuitRequested()) << "a press a second later arms again";
    Press();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_THAT(Logged(engine::LogChannel::Error), ElementsAre(HasSubstr("save file was damaged")));
}

TEST_F(BackKey, LeavesAMenuScreenForHomeAndAMatchAndItsResultToThemselves) {
    Launch([](PlayerData& record) {
        record.SetLevel(3);
        record.SetPlayerTournamentTeam("brazil");
        record.SetPlayerTournamentTeamSelected(true);
    });
    Tap("MainMenuPanel/Customize");
    WaitForPanel("CustomizationPanel");
    RunFor(1);
    Press();
    WaitForMenu();

    KickOff();
    // Ignored during the match, and ignored again on the result: the panel stays and no quit is
    // requested.
    Press();
    RunFor(1);
    EXPECT_EQ(Panel(), "InGamePanel");
    Win();
    WaitForPanel("GameOverPanel");
    Press();
    RunFor(2);
    EXPECT_EQ(Panel(), "GameOverPanel");
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_THAT(Logged(engine::LogChannel::Error), IsEmpty());
}

} // namespace
} // namespace quendrix
