/*
 * Plays a game with the energy feature on through whole matches, and checks what a match costs,
 * what waiting gives back and what a video refills. Each journey starts from a saved player of
 * level 3 with a team, sets the energy on the running controller, then moves the game's clock by
 * single long frames or, between two launches, directly. Results are read from the record, from
 * the bar's text and from the regeneration timer, so the three have to agree.
 */
#include "match/match_controller.h"
#include "progression/energy/energy_bar_element_behaviour.h"
#include "progression/energy/energy_controller.h"
#include "support/game/game_test.h"

namespace quendrix {
namespace {

using progression::EnergyController;

constexpr double kMinute = 60;

class Energy : public support::GameTest {
protected:
    Energy() {
        Setting("enableEnergy", true);
        Setting("enableQuests", false);
    }

    void LaunchWith(int energy) {
        Launch([](PlayerData& record) {
            record.SetLevel(3);
            record.SetPlayerTournamentTeam("brazil");
            record.SetPlayerTournamentTeamSelected(true);
        });
        EnergyController::Instance()->SetCurrentEnergy(energy);
        RunFor(1);
    }

    static double MinutesToNextUnit() { return EnergyController::Instance()->RegenTimer() / kMinute; }
};

// One unit already fills 0.3 of the bar, and the other units share the remaining 0.7 evenly: 9 of
// 10 gives 0.3 + 0.7 * 8 / 9, about 0.92. A bar of a single unit is full at 1, and 12 of 10 stays
// at 1.
TEST(EnergyBar, GivesTheFirstUnitRoomToShow) {
    const std::tuple<int, int, float> cases[] = {{0, 10, 0},  {1, 10, 0.3F}, {9, 10, 0.7F / 9 * 8 + 0.3F},
                                                 {10, 10, 1}, {1, 1, 1},     {12, 10, 1}};
    for (const auto& [energy, max, share] : cases) {
        EXPECT_FLOAT_EQ(progression::EnergyBarElementBehaviour::FillFraction(energy, max), share) << energy;
    }
}

TEST_F(Energy, AMatchCostsOneUnitEvenUnderADoubleTapAndABarLongFullGivesItBackAtOnce) {
    LaunchWith(10);
    const engine::DateTime filled = Record().LastEnergyRegenTime();
    RunFrames(1, 40 * kMinute);
    EXPECT_FALSE(IsShown("Energy/Refill"));
    Tap("MainMenuPanel/Play");
    RunFor(0.2);
    Hand().Tap("MainMenuPanel/Play");
    Snapshot("energy-spent");
    EXPECT_EQ(Text("Energy/Count"), "10/10");
    WaitForKickOff();
    // Two periods were due while the bar was full: the unit comes back, and the count goes on from the second.
    EXPECT_EQ(Record().Energy(), 10);
    // A period lasts 15 minutes, so 40 minutes hold two of them. The timestamp moves on by those
    // 30 minutes and not to the present, which keeps the 10 minutes already waited.
    EXPECT_EQ(Record().LastEnergyRegenTime(), filled.AddSeconds(30 * kMinute));

    Win();
    Tap("GameOverPanel/NextMatch");
    RunFor(0.6);
    Snapshot("energy-result");
    WaitForKickOff();
    EXPECT_EQ(Record().Energy(), 9);

    Lose();
    WatchVideo("GameOverPanel/Rematch");
    WaitForKickOff();
    EXPECT_EQ(Record().Energy(), 9) << "a rematch is free";
}

TEST_F(Energy, ComesBackWithTimeWhetherTheGameIsOpenSuspendedOrClosed) {
    LaunchWith(1);
    RunFrames(1, 14 * kMinute);
    EXPECT_EQ(Record().Energy(), 1);
    RunFrames(1, 31 * kMinute);
    EXPECT_EQ(Text("Energy/Count"), "4/10");

    Quit();
    Clock().Advance(47 * kMinute);
    Launch();
    EXPECT_EQ(Record().Energy(), 7);
    // 14 + 31 + 47 minutes make 92: six periods raise 1 to 7 and leave 2 minutes, so 13 remain.
    // The tolerance covers the seconds spent launching.
    EXPECT_NEAR(MinutesToNextUnit(), 13, 0.2);

    Quit();
    Clock().Advance(3000 * kMinute);
    Launch();
    EXPECT_EQ(Record().Energy(), 10);
    EXPECT_EQ(MinutesToNextUnit(), 0);
}

TEST_F(Energy, AtZeroAVideoRefillsItAndTheMatchStarts) {
    LaunchWith(0);
    Snapshot("energy-empty");
    Tap("MainMenuPanel/Play");
    WaitForPopup("EnergyPopup");
    RunFor(1);
    Snapshot("energy-popup");
    AbortVideo("EnergyPopup/Watch");
    WaitForPopup("");
    EXPECT_EQ(Record().Energy(), 0);

    Tap("MainMenuPanel/Play");
    WatchVideo("EnergyPopup/Watch");
    WaitForKickOff();
    // The video gives three units and the match takes one.
    EXPECT_EQ(Record().Energy(), 2);
}

TEST_F(Energy, TheResultPanelStillLeadsHomeWhenTheNextMatchCannotBePaidFor) {
    LaunchWith(1);
    KickOff();
    Lose();
    Tap("GameOverPanel/NextMatch");
    Tap("EnergyPopup/Close");
    Tap("GameOverPanel/Home");
    WaitForMenu();

    // A refill that was asked for on the bar starts no match.
    Tap("Energy/Refill");
    WatchVideo("EnergyPopup/Watch");
    RunFor(2);
    EXPECT_EQ(Panel(), "MainMenuPanel");
    EXPECT_EQ(Text("Energy/Count"), "3/10");
}

TEST_F(Energy, SwitchedOffItIsNeitherShownNorSpent) {
    Setting("enableEnergy", false);
    LaunchWith(0);
    EXPECT_FALSE(IsShown("Energy/Count"));
    KickOff();
    Lose();
    Tap("GameOverPanel/NextMatch");
    EXPECT_FALSE(IsShown("Energy/Count"));
    WaitForKickOff();
}

} // namespace
} // namespace quendrix
