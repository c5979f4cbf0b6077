/*
 * Keeps a non-owning pointer to the table behind TempStats in engine state. Table throws
 * std::logic_error until Initialize has set the pointer.
 */
#include "stats/temp_stats.h"

#include <stdexcept>

#include "engine/core/state.h"

namespace quendrix::stats {
namespace {

struct TempRegistry {
    StatTable* stats = nullptr;
};

} // namespace

void TempStats::Initialize(StatTable& stats) {
    engine::State<TempRegistry>().stats = &stats;
}

const StatTable& TempStats::Table() {
    const StatTable* stats = engine::State<TempRegistry>().stats;
    return stats != nullptr ? *stats : throw std::logic_error("TempStats was used before Initialize");
}

} // namespace quendrix::stats
