#include "engine/render/picture.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "support/game/refereed_test.h"

namespace quendrix::match {
namespace {

using support::MatchReport;
using ::testing::IsEmpty;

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
        if (drawn && frame++ % kFramesPerPicture == 0) {
            game.Capture();
        }
    });
}

TEST(FairPlayTest, TheSameSeedGivesTheSameMatchDrawnOrNot) {
    const MatchReport unseen = Play(3, false);
    EXPECT_GT(unseen.knockDowns, 0);
    EXPECT_EQ(Play(3, true).fingerprint, unseen.fingerprint);
    EXPECT_NE(Play(4, false).fingerprint, unseen.fingerprint);
}

} // namespace
} // namespace quendrix::match
