/*
 * Formats a countdown from the hour, minute and second parts of a time span.
 */
#include "screens/clock_text.h"

#include <fmt/format.h>

#include "engine/values/time_span.h"

namespace quendrix::screens {

std::string ClockText(double seconds) {
    // Negative time shows as 00:00:00.
    const auto span = engine::TimeSpan::FromSeconds(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

} // namespace quendrix::screens
