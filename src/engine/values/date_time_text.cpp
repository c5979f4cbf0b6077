/*
 * Writes dates as text and reads them back. DateReader consumes the text from the left, day first,
 * then an optional time and zone, and each step relies on the previous one having removed exactly
 * its part. Anything that does not fit throws, and Parse turns that into an empty result. Month
 * names are English, whatever the current culture.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/values/date_time.h"
#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};

/// Takes a date text apart from the left. Whatever does not fit throws std::out_of_range, as DateTime itself does.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    DateTime Read() {
        const DateTime day = ReadDay();
        // A zone is looked for only after a time, so a bare date keeps its unspecified kind.
        const DateTime moment = Skip("T") || Skip(" ") ? ReadZone(day + ReadTime()) : day;
        // Text left over at the end makes the whole date invalid.
        Require(_rest.empty());
        return moment;
    }

private:
    static void Require(bool condition) {
        if (!condition) {
            throw std::out_of_range("Not a date");
        }
    }

    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    bool Skip(std::string_view word) {
        // An empty word matches without consuming anything, which lets ReadNumber work without a
        // prefix.
        const bool found = EqualsIgnoreCase(_rest.substr(0, word.size()), word);
        _rest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    int ReadDigit() {
        // Callers must have checked AtDigit, as front() needs a character to be there.
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    int ReadNumber(std::string_view prefix = "") {
        Require(Skip(prefix) && AtDigit());
        int number = 0;
        // Four digits at most, so the number cannot overflow. A fifth stays in the text and fails
        // at the next step.
        for (int digits = 0; digits < 4 && AtDigit(); ++digits) {
            number = number * 10 + ReadDigit();
        }
        return number;
    }

    DateTime ReadDay() {
        // Only the separator after it tells whether this number is a year, a month or a day.
        const int first = ReadNumber();
        if (Skip("-")) {
            const int month = ReadNumber();
            return {first, month, ReadNumber("-")};
        }
        if (Skip("/")) {
            // Read into a variable first because the year comes last in the text but first in the
            // constructor.
            const int day = ReadNumber();
            return {ReadNumber("/"), first, day};
        }
        Require(Skip(" "));
        // The test itself consumes the name that matches. If none does, the month comes out as 13,
        // which DateTime rejects should the year still be readable.
        const auto name = std::ranges::find_if(kMonthNames, [this](std::string_view month) { return Skip(month); });
        return {ReadNumber(" "), static_cast<int>(name - kMonthNames.begin()) + 1, first};
    }

    TimeSpan ReadTime() {
        const int hour = ReadNumber();
        const int minute = ReadNumber(":");
        const int second = ReadNumber(":");
        // Borrows the constructor's range checks; on the first day of year 1 the ticks are just
        // the time of day.
        std::int64_t ticks = DateTime(1, 1, 1, hour, minute, second).Ticks();
        if (Skip(".")) {
            // ".5" adds 5 times 1,000,000 ticks. After seven digits the unit is 0, so further
            // digits are consumed but add nothing.
            for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) {
                ticks += unit * ReadDigit();
            }
        }
        return TimeSpan(ticks);
    }

    DateTime ReadZone(DateTime moment) {
        if (_rest.empty()) {
            return moment;
        }
        if (!Skip("Z")) {
            const bool isBehind = Skip("-");
            const int hours = ReadNumber(isBehind ? "" : "+");
            const TimeSpan offset(0, hours, ReadNumber(":"), 0);
            // Local time ahead of UTC has its offset taken off: 03:14:07+02:00 is 01:14:07 UTC.
            moment = isBehind ? moment + offset : moment - offset;
        }
        return DateTime(moment.Ticks(), DateKind::Utc);
    }

    std::string_view _rest;
};

std::string FractionText(DateTime date) {
    std::string text = fmt::format(".{:07}", date.Ticks() % TimeSpan::kTicksPerSecond);
    // Strips trailing zeros and, if nothing else is left, the point: ".0500000" becomes ".05". For
    // ".0000000" the search gives npos, and npos + 1 is 0, so all of it goes.
    text.erase(text.find_last_not_of(".0") + 1);
    return text;
}

std::string ZoneText(DateTime date) {
    if (date.Kind() != DateKind::Local) {
        return date.Kind() == DateKind::Utc ? "Z" : "";
    }
    const TimeSpan offset = date - date.ToUniversalTime();
    // The sign comes from the whole span, since an offset of minus 30 minutes has 0 hours. The
    // parts are then written without their own signs.
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    try {
        return DateReader(Trim(text)).Read();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string DateTime::ToString(DateFormat format) const {
    if (format == DateFormat::LongDate) {
        return fmt::format("{:02} {} {:04}", Day(), kMonthNames.at(Month() - 1), Year());
    }
    const TimeSpan time = TimeOfDay();
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds());
    if (format == DateFormat::General) {
        return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), clock);
    }
    // A local date is written with its offset, so Parse gives it back as the same moment in UTC.
    return fmt::format("{:04}-{:02}-{:02}T{}{}{}", Year(), Month(), Day(), clock, FractionText(*this), ZoneText(*this));
}

} // namespace quendrix::engine
