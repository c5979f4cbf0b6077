/*
 * Registers a temporary stat in one table, leaves the player's table empty, and checks that values
 * are clamped and typed but stay out of the player's export.
 */
#include "stats/stat_key.h"
#include "support/engine_test.h"

namespace quendrix::stats {
namespace {

using TempStatsTest = support::EngineTest;

TEST_F(TempStatsTest, HoldsClampedValuesThatAreNeverExported) {
    constexpr TempKey<IntStat> kTryBallId{"TryBallId"};
    StatTable temporary;
    StatTable stored;
    temporary.Add(kTryBallId, -1, 100, -1);
    // A key can be added once; other bounds do not make it a new stat.
    EXPECT_THROW(temporary.Add(kTryBallId, 0, 1), std::invalid_argument);
    EXPECT_THROW(kTryBallId.Get(), std::logic_error);
    TempStats::Initialize(temporary);
    PlayerStats::Initialize(stored);

    int changes = 0;
    kTryBallId.Changed().Subscribe(this, [&] { ++changes; });
    // -5 is clamped to -1, the value already held, so only the 4 that follows is announced.
    kTryBallId.Set(-5);
    kTryBallId.Set(4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(kTryBallId.Get(), 4);
    EXPECT_EQ(TempStats::GetMax<int>("TryBallId"), 100);
    EXPECT_THROW(TempStats::GetMax<double>("TryBallId"), InvalidCastException);
    EXPECT_THROW(TempStats::GetMin<float>("TryBallId"), InvalidCastException);
    EXPECT_EQ(PlayerStats::TryGetPlayerDataAsJsonString(false), "{}");
}

} // namespace
} // namespace quendrix::stats
