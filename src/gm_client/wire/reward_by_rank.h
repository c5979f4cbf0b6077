#pragma once

#include <cstdint>

namespace quendrix::gm_client {

/// What a rank earns of a leaderboard's pool: a multiple of 10, and 0 outside the paid ranks. The rewards of all paid
/// ranks add up to about the pool. The client shows this amount and the server pays it, so both must round alike.
std::uint32_t RewardByRank(int pool, int paidRanks, int rank);

} // namespace quendrix::gm_client
