/*
 * Checks the text, number, time and colour helpers mostly through tables of input and expected
 * output. The cases sit on the edges: rounding, signs, limits of a range, malformed text. Failures
 * take three forms that callers must tell apart: a logged warning with a result, an exception, or
 * a fallback value. The log is read back where the logged lines are the result.
 */
#include <limits>

#include "engine/values/culture.h"
#include "foundation/ad_format.h"
#include "foundation/text/color_utility.h"
#include "foundation/text/lz4_utility.h"
#include "foundation/text/number_extensions.h"
#include "foundation/time/json_date_time.h"
#include "foundation/time/time_utility.h"
#include "foundation/zan_log.h"
#include "support/engine_test.h"

namespace quendrix::foundation {
namespace {

using engine::DateTime;
using engine::LogChannel;
using testing::ElementsAre;
using TextsTest = support::EngineTest;

TEST_F(TextsTest, TheLoggerShapesAndFiltersItsLines) {
    ZanLog("PlayerStats", DebugLevels::Debug).Error("text", "Export");
    ZanLog("ZanGm", DebugLevels::Error).Error("text");
    // The level Error lets errors through but not exceptions, and Special drops errors too. With
    // an empty name the bracketed tag is left out, while the colon stays.
    ZanLog("ZanGm", DebugLevels::Error).Exception("dropped");
    ZanLog("ZanGm", DebugLevels::Special).Error("dropped");
    ZanLog("", DebugLevels::Exception).Exception("text");
    EXPECT_THAT(Logged(LogChannel::Error), ElementsAre("[PlayerStats] [Export]: text", "[ZanGm] : text"));
    EXPECT_THAT(Logged(LogChannel::Exception), ElementsAre(": text"));
}

TEST_F(TextsTest, CompressionMakesARawBlockThatReadsBack) {
    // The text does not carry the original length, so CompressString returns it alongside, and a
    // caller must store both to read the block back.
    EXPECT_EQ(LZ4Utility::CompressString("abc").text, "MGFiYw==");
    for (const std::string& text : {std::string(), std::string("göl ⚽"), std::string(100'000, 'a')}) {
        const auto [compressed, length] = LZ4Utility::CompressString(text);
        EXPECT_EQ(LZ4Utility::DecompressString(compressed, length), text);
    }
    // A length beyond the real one is accepted: the result has the 5 bytes asked for, the last two
    // of them zero, and nothing is logged.
    EXPECT_EQ(LZ4Utility::DecompressString("MGFiYw==", 5), std::string("abc\0\0", 5));
    EXPECT_THAT(Logged(LogChannel::Warning), ElementsAre());
}

TEST_F(TextsTest, DecompressionDistrustsItsInput) {
    EXPECT_EQ(LZ4Utility::DecompressString("MGFiYw==", -1), "");
    // 255 * 4 + 65 = 1085 bytes is more than the four compressed bytes are allowed to claim, so
    // the length is refused.
    EXPECT_EQ(LZ4Utility::DecompressString("MGFiYw==", 255 * 4 + 65), "");
    // Too short a length also logs the warning, yet still returns a text of that length. Malformed
    // Base64 throws instead.
    EXPECT_EQ(LZ4Utility::DecompressString("MGFiYw==", 2).size(), 2);
    EXPECT_THAT(Logged(LogChannel::Warning),
                testing::AllOf(testing::SizeIs(3), testing::Each("LZ4 Decompress function did not decompress.")));
    EXPECT_THROW(LZ4Utility::DecompressString("not Base64!", 3), std::invalid_argument);
}

TEST_F(TextsTest, ShortNumbers) {
    // Below a thousand the value is rounded up: -5.5 gives -5 and 999.2 gives 1000, without a
    // suffix. From there on digits are cut, not rounded: 1099 is 1.099k and shows as 1k. 99500
    // loses its decimal altogether, and past the last suffix the number simply grows, as in 2500t.
    const std::pair<double, const char*> cases[] = {
        {-5.5, "-5"},   {999.2, "1000"}, {1000, "1k"},        {1099, "1k"}, {1100, "1.1k"},    {12345, "12.3k"},
        {99500, "99k"}, {2.5e6, "2.5m"}, {123456789, "123m"}, {4e9, "4b"},  {2.5e15, "2500t"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(GetFormattedValue(value), text) << value;
    }
    EXPECT_EQ(GetFormattedValue(std::nullopt), "0");
    EXPECT_THAT(GetFormattedValue(std::numeric_limits<double>::infinity()), testing::EndsWith("t"));
    // The decimal separator follows the current culture.
    engine::Culture::SetCurrent(engine::Culture("de-DE"));
    EXPECT_EQ(GetFormattedValue(1500), "1,5k");

    EXPECT_EQ(FloorToHundreds(250), 250);
    EXPECT_EQ(FloorToHundreds(1999), 1900);
}

TEST_F(TextsTest, CountdownsAndTimestamps) {
    // Days are folded into the hours: 4 * 24 + 4 = 100. In a negative span each part has its own
    // sign, so -90 s becomes -1 minute and -30 seconds.
    EXPECT_EQ(TimeUtility::ToFormattedString({4, 4, 5, 9}), "100:05:09");
    EXPECT_EQ(TimeUtility::ToFormattedString(engine::TimeSpan::FromSeconds(-90)), "00:-01:-30");
    // Zero stands for "no time" and does not give 1970. The 64-bit overload counts milliseconds,
    // so 86,400,000 is exactly one day.
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(0), DateTime::MinValue());
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(std::int64_t{86'400'000}), DateTime(1970, 1, 2));
    // The last second that a signed 32-bit count from 1970 can hold.
    EXPECT_EQ(DateTimeExtensions::Max(), DateTime(2038, 1, 19, 3, 14, 7));

    // The value counts steps of 100 ns from the start of 1601, so 1970 lies 11,644,473,600 s *
    // 10,000,000 above zero and earlier dates cannot be expressed.
    EXPECT_EQ(JsonDateTime::FromDateTime(DateTime::UnixEpoch()).value, 116'444'736'000'000'000);
    EXPECT_EQ(JsonDateTime().ToDateTime(), DateTime(1601, 1, 1));
    EXPECT_THROW(JsonDateTime::FromDateTime(DateTime(1600, 12, 31)), std::out_of_range);
    EXPECT_THROW(JsonDateTime{std::numeric_limits<std::int64_t>::max()}.ToDateTime(), std::out_of_range);
}

TEST_F(TextsTest, ColorsAndAdFormats) {
    EXPECT_EQ(ColorUtility::ToColor("##FF8000zz"), (engine::Color{1, 128 / 255.0F, 0, 0}));
    // Unreadable text yields opaque magenta. "-10000" has the right length and would pass as a
    // number, but a sign is not a hex digit.
    for (const char* text : {"FF80", "GG0000", "-10000", "###"}) {
        EXPECT_EQ(ColorUtility::ToColor(text), (engine::Color{1, 0, 1, 1})) << text;
    }
    // 2 is clamped to FF, 0.04 * 255 = 10.2 becomes 0A, and alpha is not written.
    EXPECT_EQ(ColorUtility::ToHex({2, 128 / 255.0F, 0.04F, 0}), "#FF800A");

    EXPECT_EQ(ToAdFormat("LEADER"), AdFormat::Banner);
    // The name holds two known words, and the interstitial one decides; letter case does not
    // matter.
    EXPECT_EQ(ToAdFormat("rewarded_Interstitial"), AdFormat::Interstitial);
    EXPECT_EQ(ToAdFormat("rewarded_video"), AdFormat::RewardedVideo);
    EXPECT_EQ(ToAdFormat("native"), AdFormat::None);
}

} // namespace
} // namespace quendrix::foundation
