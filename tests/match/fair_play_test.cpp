/*
 * Plays whole refereed matches to check that they can be repeated and that they keep to the rules.
 * Repeatability is judged by comparing the fingerprints of matches played with given seeds, and
 * fair play by the referee's list of faults, which must stay empty through two matches in a row.
 */
#include "engine/render/picture.h"
#include "screens/result/game_over_panel.h"
#include "support/game/refereed_test.h"

namespace quendrix::match {
namespace {

using support::MatchReport;
using ::testing::IsEmpty;

// The empty TestBody makes the fixture a concrete class, so a plain function can create one and a
// single test can play several separate matches.
class Sitting final : public support::RefereedTest {
    void TestBody() override {}
};

MatchReport Play(int seed, bool drawn) {
    constexpr int kFramesPerPicture = 20;
    Sitting game;
    game.Options().seed = seed;
    game.Launch();
    game.KickOff();
    int frame = 0;
    return game.PlayRefereed(Sitting::Human::Scripted, [&] {
        // Takes a picture at frames 0, 20, 40 and so on. Drawing must not influence play, which
        // the equal fingerprints then show.
        if (drawn && frame++ % kFramesPerPicture == 0) {
            game.Capture();
        }
    });
}

TEST(FairPlayTest, TheSameSeedGivesTheSameMatchDrawnOrNot) {
    const MatchReport unseen = Play(3, false);
    // A match without a knock-down would be too quiet for the comparison to say much.
    EXPECT_GT(unseen.knockDowns, 0);
    EXPECT_EQ(Play(3, true).fingerprint, unseen.fingerprint);
    EXPECT_NE(Play(4, false).fingerprint, unseen.fingerprint);
}

/// The second match takes its characters from the pool, with whatever the first one's drivers left on them.
class Rematch : public support::RefereedTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Rematch, KeepsTheRulesOfPlay) {
    // The parameter is the name of the one setting switched on, and it is set before the launch so
    // that both matches are played with it.
    Setting(GetParam(), true);
    Launch([](PlayerData& record) { record.SetLevel(3); });
    KickOff();
    EXPECT_THAT(PlayRefereed(Human::Scripted).faults, IsEmpty());
    WaitForPanel("GameOverPanel");
    // Continues without asking for a rematch, yet a second match still follows, and the test waits
    // for its kick-off.
    screens::GameOverPanel::ContinueButtonClicked().Raise(/*rematch=*/false);
    WaitForKickOff();
    EXPECT_THAT(PlayRefereed(Human::Scripted).faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(With, Rematch, ::testing::Values("boidsEnabled", "characterSwitchEnabled"));

} // namespace
} // namespace quendrix::match
