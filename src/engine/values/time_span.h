/*
 * Holds a span as one signed 64-bit count of ticks and derives components and totals from it on
 * request. The factories from days down to seconds each multiply into the next smaller unit and
 * end in FromMilliseconds, so its rounding and limits hold for all of them and for the four-part
 * constructor. The constructor from ticks and the operators work on the count directly, without
 * those limits.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace quendrix::engine {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int days, int hours, int minutes, int seconds);

    /// These round to a whole millisecond, stop at some 14,000 years either way, and give zero for NaN.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The components as a clock shows them; each carries the span's sign.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    // Division and remainder both truncate toward zero: minus 90 minutes gives -1 here and -30
    // from Minutes, while 25 hours gives 1 here and 1 from Days.
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }

private:
    // Both sides become double before the division, so the fraction survives: 90 minutes measured
    // in hours give 1.5.
    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};

} // namespace quendrix::engine
