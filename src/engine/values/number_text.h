#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/culture.h"
#include "engine/values/decimal.h"

namespace quendrix::engine {

/// Grouped digits and a fixed number of decimals; halves round away from zero. 1234.5 with two is "1,234.50".
std::string FormatGrouped(Decimal value, int decimals, const Culture& culture);
std::string FormatGrouped(float value, int decimals, const Culture& culture);
std::string FormatGrouped(double value, int decimals, const Culture& culture);
template <std::integral T>
std::string FormatGrouped(T value, int decimals, const Culture& culture) {
    return FormatGrouped(Decimal(static_cast<std::int64_t>(value)), decimals, culture);
}

/// An amount: "12,500".
template <class T>
std::string FormatN0(T value, const Culture& culture = Culture::Invariant()) {
    return FormatGrouped(value, 0, culture);
}

/// A price: "1,299.90".
template <class T>
std::string FormatN2(T value, const Culture& culture = Culture::Invariant()) {
    return FormatGrouped(value, 2, culture);
}

/// At least two digits, after the sign: "07", "-01", "100".
std::string FormatD2(std::int64_t value);

/// At most 7 significant digits (15 of a double) and no trailing zeros: "0.1", "150", "1E+07", "NaN", "-Infinity".
std::string FormatGeneral(float value, const Culture& culture = Culture::Invariant());
std::string FormatGeneral(double value, const Culture& culture = Culture::Invariant());

/// The double nearest to the shortest text of a float: 0.1F gives 0.1, not 0.10000000149.
double WidenAsWritten(float value);

/// Decimal digits with an optional sign and white space around them; none when they do not fit T.
/// T is any integer type of 8 to 64 bits.
template <std::integral T = int>
std::optional<T> ParseInteger(std::string_view text);

/// Takes white space around it, a sign, the culture's separators, an exponent, "NaN" and "Infinity".
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());

/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace quendrix::engine
