#pragma once

#include <cstdint>
#include <string>

#include "engine/values/date_time.h"

namespace quendrix::foundation {

class TimeUtility {
public:
    /// In UTC.
    static engine::DateTime OffsetFromNow(int days, int hours, int minutes, int seconds);
    /// The next midnight in UTC.
    static engine::DateTime EndOfCurrentDay();
    /// A countdown, "26:05:09": the hours are not folded into days.
    static std::string ToFormattedString(engine::TimeSpan time);
};

class DateTimeExtensions {
public:
    /// The width of the argument picks the unit: 32 bits are seconds, 64 bits milliseconds. The server sends 0 for
    /// "never", so anything up to 0 gives the earliest date instead of 1970.
    static engine::DateTime FromUnixTimestamp(std::int32_t seconds);
    static engine::DateTime FromUnixTimestamp(std::int64_t milliseconds);

    /// Stands for "does not expire": 19 January 2038, the last 32-bit timestamp.
    static engine::DateTime Max();
};

} // namespace quendrix::foundation
