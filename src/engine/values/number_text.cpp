/*
 * Writes numbers with a culture's separators and reads them back. Grouped output works on text: a
 * number is first written out in digits, then rounded and grouped as characters. General output
 * leaves the rounding to the formatter. Reading goes the other way, reducing the text to a plain
 * form for one strict parser that must use up all of it, so anything left over gives none.
 */
#include "engine/values/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

// Carries from the right: "199" becomes "200", while "999" turns into "000" and then "1000".
void Increment(std::string& digits) {
    for (char& digit : std::views::reverse(digits)) {
        if (digit != '9') {
            ++digit;
            return;
        }
        digit = '0';
    }
    digits.insert(0, "1");
}

/// Rounds the written digits of a number, not its binary value: a price of 2.675 shows as 2.68.
std::string GroupDigits(std::string_view number, std::size_t decimals, const Culture& culture) {
    const bool isNegative = number.starts_with('-');
    std::vector<std::string> parts = Split(number.substr(isNegative ? 1 : 0), '.');
    // A number without a point has no second piece, so an empty one is added.
    parts.resize(2);
    // One digit more than shown is kept, and it alone decides the rounding: 2.6749 with two
    // decimals keeps "674" and gives 2.67.
    parts[1].resize(decimals + 1, '0');

    std::string digits = parts[0] + parts[1].substr(0, decimals);
    if (parts[1].back() >= '5') {
        Increment(digits);
    }

    // The sign goes when only zeros remain, so -0.004 with two decimals is "0.00".
    std::string text = isNegative && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
    // Counted after the carry, which may add a digit: 999.995 with two decimals gives "100000", so
    // four whole digits and "1,000.00".
    const std::size_t wholeDigits = digits.size() - decimals;
    for (std::size_t i = 0; i < wholeDigits; ++i) {
        if (i > 0 && (wholeDigits - i) % 3 == 0) {
            text += culture.GroupSeparator();
        }
        text += digits[i];
    }
    return decimals == 0 ? text : text + culture.DecimalSeparator() + digits.substr(wholeDigits);
}

template <std::floating_point T>
std::string GroupFloat(T value, int decimals, const Culture& culture) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // The longest double in fixed notation takes fewer than 330 characters, so the result of
    // to_chars needs no error check.
    std::array<char, 400> text{};
    const char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed).ptr;
    return GroupDigits({text.data(), end}, decimals, culture);
}

std::string GeneralText(double value, int digits, const Culture& culture) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    // Zero is answered first, as negative zero would otherwise come out as "-0".
    return value == 0 ? "0" : ReplaceAll(fmt::format("{:.{}G}", value, digits), ".", culture.DecimalSeparator());
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, rather than being
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// Group separators count only before the decimal separator, and a point is no separator unless the culture says so.
template <std::floating_point T>
std::optional<T> ParseReal(std::string_view text, const Culture& culture) {
    text = Trim(text);
    const std::size_t separator = text.find(culture.DecimalSeparator());
    // With a decimal comma and grouping points, "1.234,5" becomes "1234" here and "1234.5" below.
    // Where the groups sit is not checked.
    std::string plain = ReplaceAll(text.substr(0, separator), culture.GroupSeparator(), "");
    if (Contains(plain, ".")) {
        return std::nullopt;
    }
    if (separator != std::string_view::npos) {
        plain.append(".").append(text.substr(separator + culture.DecimalSeparator().size()));
    }
    return ParseWhole<T>(plain);
}

} // namespace

std::string FormatGrouped(Decimal value, int decimals, const Culture& culture) {
    return GroupDigits(value.ToString(), decimals, culture);
}

// The value stays a float until its digits are written: 2.675F gives "2.675" and so 2.68 with two
// decimals. Widened to double first, it would be 2.67499995 and give 2.67.
std::string FormatGrouped(float value, int decimals, const Culture& culture) {
    return GroupFloat(value, decimals, culture);
}

std::string FormatGrouped(double value, int decimals, const Culture& culture) {
    return GroupFloat(value, decimals, culture);
}

std::string FormatD2(std::int64_t value) {
    // The width counts the sign, hence 3 for -1 to become "-01".
    return fmt::format("{:0{}}", value, value < 0 ? 3 : 2);
}

std::string FormatGeneral(float value, const Culture& culture) {
    return GeneralText(value, 7, culture);
}

std::string FormatGeneral(double value, const Culture& culture) {
    return GeneralText(value, 15, culture);
}

double WidenAsWritten(float value) {
    return ParseWhole<double>(fmt::format("{}", value)).value_or(value);
}

template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
    return ParseWhole<T>(Trim(text));
}

// The template's body is visible only in this file, so other files can use just the types listed
// here.
template std::optional<std::int8_t> ParseInteger(std::string_view);
template std::optional<std::uint8_t> ParseInteger(std::string_view);
template std::optional<std::int16_t> ParseInteger(std::string_view);
template std::optional<std::uint16_t> ParseInteger(std::string_view);
template std::optional<std::int32_t> ParseInteger(std::string_view);
template std::optional<std::uint32_t> ParseInteger(std::string_view);
template std::optional<std::int64_t> ParseInteger(std::string_view);
template std::optional<std::uint64_t> ParseInteger(std::string_view);

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseReal<double>(text, culture);
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseReal<float>(text, culture);
}

// A result that is present may hold false, so callers must test for presence separately from the
// value.
std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        return true;
    }
    return EqualsIgnoreCase(text, "false") ? std::optional(false) : std::nullopt;
}

} // namespace quendrix::engine
