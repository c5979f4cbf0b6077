#include <fstream>

#include <malloc.h>
#include <unistd.h>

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
        RunFrames(130, 1.0);
        KickOff();
        Win();
    }

    void ExpectResultPaidOnce(int recoveries) {
        WaitForPanel("GameOverPanel", 6);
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
    RunFor(4.5);
    EXPECT_EQ(Panel(), "InGamePanel");
    ExpectResultPaidOnce(/*recoveries=*/1);
}

TEST_F(AfterMatchTest, ComingBackToTheGameEndsTheWait) {
    WinWithAnAdvertThat(LocalMediation::Showing::Plays);
    RunFor(1);
    App().SetFocus(false);
    App().SetFocus(true);
    EXPECT_EQ(_recoveries, 1);
    ExpectResultPaidOnce(/*recoveries=*/1);
}

TEST_F(AfterMatchTest, AnAdvertThatFailsLeadsOnToTheResult) {
    WinWithAnAdvertThat(LocalMediation::Showing::Fails);
    WaitForPanel("GameOverPanel", 6);
    EXPECT_EQ(Record().CurrencyAmount(), 121);
}

int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// A window keeps what its frames free, as the renderer takes and frees megabytes in every one.
TEST_F(AfterMatchTest, TheResultIsNotLaidOverWhatTheMatchFreed) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps the heap to itself";
#endif
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    Setting("enableQuests", false);
    Launch([](PlayerData& record) { record.SetLevel(1); });
    RunFrames(130, 1.0);
    KickOff();
    constexpr int64_t kFreed = 48 << 20;
    {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int64_t taken = 0; taken < kFreed; taken += 1 << 20) {
            blocks.push_back(std::make_unique<char[]>(1 << 20));
            std::fill_n(blocks.back().get(), 1 << 20, 'x');
        }
    }
    const int64_t held = ResidentBytes();
    Win();
    WaitForPanel("GameOverPanel", 6);
    EXPECT_LT(ResidentBytes(), held - kFreed / 2);
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
}

} // namespace
} // namespace quendrix::match
