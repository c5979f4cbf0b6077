#include "foundation/time/time_utility.h"

#include <limits>

#include <fmt/format.h>

#include "engine/values/number_text.h"

namespace quendrix::foundation {

using engine::DateTime;

DateTime TimeUtility::OffsetFromNow(int days, int hours, int minutes, int seconds) {
    return DateTime::UtcNow() + engine::TimeSpan(days, hours, minutes, seconds);
}

DateTime TimeUtility::EndOfCurrentDay() {
    return DateTime::UtcNow().Date().AddDays(1);
}

std::string TimeUtility::ToFormattedString(engine::TimeSpan time) {
    return fmt::format("{}:{}:{}", engine::FormatD2(time.Ticks() / engine::TimeSpan::kTicksPerHour),
                       engine::FormatD2(time.Minutes()), engine::FormatD2(time.Seconds()));
}

DateTime DateTimeExtensions::FromUnixTimestamp(std::int32_t seconds) {
    return FromUnixTimestamp(std::int64_t{seconds} * 1000);
}

DateTime DateTimeExtensions::FromUnixTimestamp(std::int64_t milliseconds) {
    return milliseconds <= 0 ? DateTime::MinValue()
                             : DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTimeExtensions::Max() {
    return FromUnixTimestamp(std::numeric_limits<std::int32_t>::max());
}

} // namespace quendrix::foundation
