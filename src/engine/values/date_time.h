#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/time_span.h"

namespace quendrix::engine {

enum class DateKind : std::uint8_t { Unspecified, Utc, Local };

enum class DateFormat {
    /// "2038-01-19T03:14:07.5Z": the fraction only when there is one, then "Z", the local offset or nothing.
    Iso,
    /// "01/19/2038 03:14:07"
    General,
    /// "19 January 2038"
    LongDate,
};

/// A moment in ticks of 100 ns since 0001-01-01 00:00. It stays inside the years 1 to 9999: construction and
/// arithmetic stop at the ends. Comparison and subtraction look at the ticks alone, whatever the kinds.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Unspecified)
        : _ticks(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), _kind(kind) {}
    /// Throws std::out_of_range for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, DateKind::Utc); }

    /// From the application's clock.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    /// Reads any DateFormat. A text with an offset gives the UTC moment.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString(DateFormat format) const;

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// Midnight of the same day.
    constexpr DateTime Date() const { return DateTime(_ticks - TimeOfDay().Ticks(), _kind); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    std::int64_t UnixSeconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond; }
    std::int64_t UnixMilliseconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond; }

    /// A date of unspecified kind is taken as local time.
    DateTime ToUniversalTime() const;

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateKind _kind = DateKind::Unspecified;
};

} // namespace quendrix::engine
