#include "engine/values/time_span.h"

#include <algorithm>
#include <cmath>

namespace quendrix::engine {

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Longer than the calendar, yet short enough that the sum of two spans still fits.
    constexpr double kLimit = 4.5e14;
    if (std::isnan(milliseconds)) {
        return {};
    }
    return TimeSpan(std::llround(std::clamp(milliseconds, -kLimit, kLimit)) * kTicksPerMillisecond);
}

} // namespace quendrix::engine
