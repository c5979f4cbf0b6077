#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "support/game/refereed_test.h"

namespace quendrix::matches {

/// Matches that are played under the same conditions, with the seeds 1, 2, 3 and so on.
struct Series {
    std::string_view name;
    /// Remote settings, as a JSON object.
    std::string_view settings;
    support::RefereedTest::Human human{};
};

/// The first is the game as a newcomer meets it.
std::span<const Series> AllSeries();

/// Starts the game afresh and plays one match. What goes wrong on the way is among the report's faults.
support::MatchReport Play(const Series& series, int seed);

} // namespace quendrix::matches
