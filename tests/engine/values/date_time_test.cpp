/*
 * Pins calendar arithmetic, spans, zones and text forms of date values. Most tests compare
 * constructed dates with known tick counts or strings. The zone test instead sets an offset on the
 * fixture's clock and relies on that clock standing at noon UTC.
 */
#include "engine/values/date_time.h"

#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

using DateTimeTest = support::EngineTest;

TEST_F(DateTimeTest, CountsTicksFromYearOneAndStopsAtTheCalendarsEnds) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    // A second has 10,000,000 ticks, so adding 9,999,999 to the last whole second reaches the
    // final tick of year 9999.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + 9'999'999, DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(2038, 1, 19, 3, 14, 7).UnixSeconds(), 2'147'483'647);
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).Day(), 29);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);

    // A day count far outside the tick range clamps to the nearer end, whereas the constructor
    // above throws for a day that does not exist.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-1e300), DateTime::MinValue());
}

TEST_F(DateTimeTest, ASpansComponentsCarryItsSign) {
    const TimeSpan span = -TimeSpan(1, 2, 3, 4);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -2, -3, -4));
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
}

TEST_F(DateTimeTest, NowFollowsTheClockAndItsZone) {
    Clock().SetUtcOffset(std::chrono::hours(13) + std::chrono::minutes(45));
    EXPECT_EQ(DateTime::UtcNow().ToString(DateFormat::Iso), "2026-03-02T12:00:00Z");
    // 12:00 plus 13:45 is 25:45, so local time falls on the next day and Today() moves to 3 March.
    EXPECT_EQ(DateTime::Now().ToString(DateFormat::Iso), "2026-03-03T01:45:00+13:45");
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 3, 3));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

TEST_F(DateTimeTest, ReadsWhatItWritesAndNothingElse) {
    const DateTime date = DateTime(2038, 1, 9, 3, 14, 7, DateKind::Utc).AddMilliseconds(250);
    EXPECT_EQ(date.ToString(DateFormat::Iso), "2038-01-09T03:14:07.25Z");
    EXPECT_EQ(date.ToString(DateFormat::General), "01/09/2038 03:14:07");
    EXPECT_EQ(date.ToString(DateFormat::LongDate), "09 January 2038");

    EXPECT_EQ(DateTime::Parse("2038-01-09T03:14:07.25Z"), date);
    // 22:14:07.25 at five hours behind UTC is 03:14:07.25 UTC on the following day.
    EXPECT_EQ(DateTime::Parse("2038-01-08T22:14:07.250000000-05:00"), date);
    // The general form carries no fraction, so the 250 ms are lost.
    EXPECT_EQ(DateTime::Parse("01/09/2038 03:14:07"), date.AddMilliseconds(-250));
    EXPECT_EQ(DateTime::Parse("9 January 2038"), date.Date());
    for (const char* text :
         {"", "soon", "2038-13-01", "2038-01-09T25:00:00", "9 Smarch 2038", "2038-01-09x", "2038-"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace quendrix::engine
