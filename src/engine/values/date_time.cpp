/*
 * Converts between calendar fields and ticks, and between UTC and local time. The calendar work
 * goes through std::chrono days counted from the first day of year 1, and the present time and the
 * local offset come from the application's clock service.
 */
#include "engine/values/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/state.h"

namespace quendrix::engine {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;

TimeSpan ToSpan(TickDuration duration) {
    return TimeSpan(duration.count());
}

TimeSpan LocalOffset() {
    return ToSpan(Service<Clock>().UtcOffset());
}

std::chrono::year_month_day CalendarDay(const DateTime& date) {
    return kFirstDay + std::chrono::days(date.Ticks() / TimeSpan::kTicksPerDay);
}

constexpr bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : _kind(kind) {
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The plain numbers are checked first, because chrono's calendar types hold only small values
    // and cannot vouch for large ones. ok() then rejects days such as 30 February.
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31) || !date.ok() || !Within(hour, 0, 23) ||
        !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        throw std::out_of_range("There is no such date or time.");
    }
    _ticks = (ToSpan(std::chrono::sys_days(date) - kFirstDay) + TimeSpan(0, hour, minute, second)).Ticks();
}

DateTime DateTime::UtcNow() {
    return UnixEpoch() + ToSpan(Service<Clock>().UtcNow().time_since_epoch());
}

DateTime DateTime::Now() {
    // Adds the same offset that ToUniversalTime takes off again.
    return DateTime((UtcNow() + LocalOffset()).Ticks(), DateKind::Local);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateKind::Utc ? *this : DateTime((*this - LocalOffset()).Ticks(), DateKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Limiting the span keeps the sum within 64 bits: it is at most twice kMaxTicks, about 6.3e18.
    // The constructor then brings it back into the range of dates.
    return DateTime(_ticks + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks), _kind);
}

} // namespace quendrix::engine
