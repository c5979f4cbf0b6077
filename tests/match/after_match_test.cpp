/*
 * Checks what happens between a won match and its result panel when an advert comes in between.
 * The advert is scripted to play, stall or fail; in each case the result must appear, and the win
 * must have been paid once. The recovery counter tells an advert that ran its course from one the
 * game stopped waiting for.
 */
#include "match/game_controller.h"
#include "standins/adverts/local_mediation.h"
#include "support/game/game_test.h"

namespace quendrix::match {
namespace {

using standins::LocalMediation;

/// A player at level 3 has just won, and an interstitial is due.
class AfterMatchTest : public support::GameTest {
protected:
    void WinWithAnAdvertThat(LocalMediation::Showing showing) {
        Setting("enableQuests", false);
        Launch([](PlayerData& record) { record.SetLevel(3); });
        LocalMediation::Current().ScriptOf(services::AdKind::Interstitial).showing = showing;
        GameController::Instance()->GameRecoveredAfterAd().Subscribe(this, [this] { ++_recoveries; });
        // Lets enough time go by before the match for the interstitial to become due.
        RunFrames(130, 1.0);
        KickOff();
        Win();
    }

    void ExpectResultPaidOnce(int recoveries) {
        WaitForPanel("GameOverPanel", 6);
        // Leaving and coming back once the result is shown must neither pay again nor count as
        // another recovery, and the 10 seconds give a late payment time to appear.
        App().SetFocus(false);
        App().SetFocus(true);
        RunFor(10);
        EXPECT_EQ(Record().CurrencyAmount(), 121);
        EXPECT_EQ(_recoveries, recoveries);
    }

    int _recoveries = 0;
};

TEST_F(AfterMatchTest, TheResultWaitsForTheAdvert) {
    WinWithAnAdvertThat(LocalMediation::Showing::Plays);
    RunFor(2);
    EXPECT_TRUE(LocalMediation::Current().IsCardShown());
    EXPECT_EQ(Panel(), "InGamePanel");
    ExpectResultPaidOnce(/*recoveries=*/0);
}

TEST_F(AfterMatchTest, AnAdvertThatNeverStartsIsGivenUp) {
    WinWithAnAdvertThat(LocalMediation::Showing::Stalls);
    // After 4.5 seconds the game is still waiting for the stalled advert; it gives up within the 6
    // seconds that follow.
    RunFor(4.5);
    EXPECT_EQ(Panel(), "InGamePanel");
    ExpectResultPaidOnce(/*recoveries=*/1);
}

TEST_F(AfterMatchTest, ComingBackToTheGameEndsTheWait) {
    WinWithAnAdvertThat(LocalMediation::Showing::Plays);
    RunFor(1);
    App().SetFocus(false);
    App().SetFocus(true);
    // No frame runs between the return of focus and this check, so the recovery has to happen in
    // the focus change itself.
    EXPECT_EQ(_recoveries, 1);
    ExpectResultPaidOnce(/*recoveries=*/1);
}

TEST_F(AfterMatchTest, AnAdvertThatFailsLeadsOnToTheResult) {
    WinWithAnAdvertThat(LocalMediation::Showing::Fails);
    WaitForPanel("GameOverPanel", 6);
    EXPECT_EQ(Record().CurrencyAmount(), 121);
}

} // namespace
} // namespace quendrix::match
