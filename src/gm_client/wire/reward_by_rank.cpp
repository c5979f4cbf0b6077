#include "gm_client/wire/reward_by_rank.h"

#include <cmath>

namespace quendrix::gm_client {
namespace {

constexpr float kEulerConstant = 0.57721F;
constexpr float kSteepShare = 4.0F / 7;
constexpr float kFlatShare = 3.0F / 7;
constexpr float kFlatOffset = 23;
constexpr double kHarmonicOfFlatOffset = 3.7342915534973145;

/// 1 + 1/2 + ... + 1/n by the asymptotic formula, summed in `Real`.
template <class Real>
Real Harmonic(float n) {
    return Real(std::log(n)) + Real(kEulerConstant) + Real(1 / (2 * n)) - Real(1 / (12 * n * n));
}

} // namespace

std::uint32_t RewardByRank(int pool, int paidRanks, int rank) {
    if (rank < 1 || rank > paidRanks || pool <= 0) {
        return 0;
    }
    const auto r = static_cast<float>(rank);
    const auto n = static_cast<float>(paidRanks);
    // One part of the pool goes by steep weights, which favour the podium, and the rest by nearly flat ones.
    const float steep = 1 / (r + 1) / (Harmonic<float>(n + 1) - 1) * static_cast<float>(pool) * kSteepShare;
    const double flat =
        1 / (r + kFlatOffset) / (Harmonic<double>(n + kFlatOffset) - kHarmonicOfFlatOffset) * pool * kFlatShare;
    const float coins = std::nearbyint(static_cast<float>(flat + steep));
    return static_cast<std::uint32_t>(std::nearbyint(coins / 10)) * 10;
}

} // namespace quendrix::gm_client
