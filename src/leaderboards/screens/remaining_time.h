#pragma once

#include <string>

#include "engine/values/time_span.h"

namespace quendrix::leaderboards {

/// The time to a season's end: days and hours, or below a day a clock, which stops at 00:00.
std::string RemainingTimeText(engine::TimeSpan remaining);

} // namespace quendrix::leaderboards
