/*
 * Pins how numbers become text and how text becomes numbers, for integers, floating point values
 * and decimals. Formatting is checked through a table of results and their expected text, some
 * with a culture's separators. Parsing has to consume the whole text and fit the target type, or
 * it gives no value.
 */
#include "engine/values/number_text.h"

#include <limits>

#include <gtest/gtest.h>

namespace quendrix::engine {
namespace {

TEST(NumberText, FormatsAmountsPricesAndFloats) {
    const Culture german("de-DE");
    // 2.675F is stored slightly below 2.675 yet gives 2.68, so the rounding works on its short
    // decimal form. A value that rounds to zero loses its sign, as -0.4 shows. The general form of
    // a float changes to an exponent between 1234567 and 1e7.
    const std::pair<std::string, std::string_view> cases[] = {
        {FormatN0(999), "999"},
        {FormatN0(-1'234'567), "-1,234,567"},
        {FormatN0(999.5F), "1,000"},
        {FormatN0(-0.4), "0"},
        {FormatN0(12'345'678.0F), "12,345,678"},
        {FormatN0(1500, german), "1.500"},
        {FormatN2(2.675F), "2.68"},
        {FormatN2(1234.5, german), "1.234,50"},
        {FormatN2(1234.5, Culture("ar")), "1,234.50"},
        {FormatN2(Decimal(99'995, 3)), "100.00"},
        {FormatD2(7), "07"},
        {FormatD2(-1), "-01"},
        {FormatD2(100), "100"},
        {FormatGeneral(0.1F), "0.1"},
        {FormatGeneral(1.0F / 3), "0.3333333"},
        {FormatGeneral(1234567.0F), "1234567"},
        {FormatGeneral(1e7F), "1E+07"},
        {FormatGeneral(1.5F, german), "1,5"},
        {FormatGeneral(0.1 + 0.2), "0.3"},
        {FormatGeneral(-std::numeric_limits<float>::infinity()), "-Infinity"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(NumberText, ParsesWholeTextsInRange) {
    EXPECT_EQ(ParseInteger(" +42\n"), 42);
    EXPECT_EQ(ParseInteger<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    // The last text is one above the largest signed 32-bit integer.
    for (const char* text : {"", "+", "+-1", "1.0", "12x", "2147483648"}) {
        EXPECT_EQ(ParseInteger(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseInteger<std::uint8_t>("256"), std::nullopt);

    // Blanks, sign, grouping and exponent combine: -1234.5 times 10 is -12345.
    EXPECT_EQ(ParseDouble(" -1,234.5e1 "), -12345.0);
    EXPECT_EQ(ParseFloat("1.234,5", Culture("de-DE")), 1234.5F);
    // French uses a decimal comma, so the point is refused and not guessed at.
    EXPECT_EQ(ParseFloat("1.5", Culture("fr-FR")), std::nullopt);
    EXPECT_EQ(ParseFloat("1.2.3"), std::nullopt);
    // The largest float is about 3.4e38; larger input gives no value instead of infinity.
    EXPECT_EQ(ParseFloat("1e39"), std::nullopt);

    EXPECT_EQ(ParseBool(" fALSE"), false);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
}

TEST(Decimal, KeepsItsScaleAndComparesByValue) {
    for (const char* text : {"4.90", "0.05", "-0.50", "12"}) {
        EXPECT_EQ(Decimal::Parse(text).value().ToString(), text);
    }
    for (const char* text : {"", ".", ".-5", "1.2.3", "1e3", "99999999999999999999"}) {
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    }
    EXPECT_EQ(Decimal::FromFloat(5.99F).ToString(), "5.99");
    EXPECT_EQ(Decimal::FromFloat(2.5e8F).ToString(), "250000000");
    // The digits multiply and the scales add: 499 * 15 is 7485, with 2 + 1 decimals.
    EXPECT_EQ((Decimal(499, 2) * Decimal(15, 1)).ToString(), "7.485");
    EXPECT_TRUE(Decimal(10, 1) == Decimal(100, 2));
    EXPECT_TRUE(Decimal(99, 2) < Decimal(1));
    // 2^62 times 4 is 2^64, which a signed 64-bit integer cannot hold.
    EXPECT_THROW(Decimal(1LL << 62) * Decimal(4), std::overflow_error);
}

} // namespace
} // namespace quendrix::engine
