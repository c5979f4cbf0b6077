/*
 * Reads a number word in two steps: Normalize brings the sign to the front and strips a currency
 * sign, then a point in the word decides between the double and the integer reader, which both
 * fall back to 0.
 */
#include "foundation/json/lenient_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/values/number_text.h"

namespace quendrix::foundation {
namespace {

constexpr std::string_view kCurrencySign = "\u00A4";

bool RemovePrefix(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    text.remove_prefix(isThere ? prefix.size() : 0);
    return isThere;
}

bool RemoveSuffix(std::string_view& text, std::string_view suffix) {
    const bool isThere = text.ends_with(suffix);
    text.remove_suffix(isThere ? suffix.size() : 0);
    return isThere;
}

/// The number with its sign in front and no currency sign; empty when no digit or point starts it.
std::string Normalize(std::string_view word) {
    bool isNegative = RemovePrefix(word, "-");
    const bool hasCurrency = RemovePrefix(word, kCurrencySign) || RemoveSuffix(word, kCurrencySign);
    if (!isNegative && !RemoveSuffix(word, "+")) {
        isNegative = RemoveSuffix(word, "-");
    }
    if (!hasCurrency) {
        RemoveSuffix(word, kCurrencySign);
    }
    // Also turns away a second sign: "--5" still starts with a minus here and ends up as 0.
    if (word.empty() || word.find_first_of(".0123456789") != 0) {
        return {};
    }
    return (isNegative ? "-" : "") + std::string(word);
}

double ReadDouble(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be used up, so "1.2.3" gives 0. A number out of range leaves value
    // untouched and gives 0 too.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

/// Exact, where going through a double would round the long ones.
std::int64_t ReadInteger(const std::string& text) {
    const std::size_t mark = text.find_first_of("eE");
    std::string digits = text.substr(0, mark);
    if (mark != std::string::npos) {
        const std::optional<int> exponent = engine::ParseInteger(text.substr(mark + 1));
        if (!exponent) {
            return 0;
        }
        // Twenty zeroes overflow any number but 0.
        digits.append(std::clamp(*exponent, 0, 20), '0');
        // Only zeroes may be cut off: "1200e-2" is 12, but "125e-1" is 0. The loop ends with the
        // digits at the latest, however large the negative exponent.
        for (int remaining = *exponent; remaining < 0; ++remaining) {
            if (!digits.ends_with('0')) {
                return 0;
            }
            digits.pop_back();
        }
    }
    return engine::ParseInteger<std::int64_t>(digits).value_or(0);
}

} // namespace

engine::Json ReadLenientNumber(std::string_view word) {
    const std::string text = Normalize(word);
    // Looks at the word and not at the normalized text, which may be empty, so that an unreadable
    // "--.5" is still a double.
    if (word.find('.') != std::string_view::npos) {
        return ReadDouble(text);
    }
    return ReadInteger(text);
}

} // namespace quendrix::foundation
