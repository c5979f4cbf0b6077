/*
 * Reads, writes, multiplies and compares decimals held as a 64-bit unit count and a scale.
 * Products and converted floats are worked out in 128 bits and then pass through one narrowing
 * step, which trades decimals for range and throws when none are left. Parsing instead refuses
 * what does not fit.
 */
#include "engine/values/decimal.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/values/number_text.h"
#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

using Wide = __int128;

Wide PowerOfTen(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

/// Gives up decimals until the number fits.
Decimal Narrow(Wide units, int scale) {
    constexpr Wide kLimit = std::numeric_limits<std::int64_t>::max();
    for (; scale > Decimal::kMaxScale || units > kLimit || units < -kLimit; --scale) {
        if (scale == 0) {
            throw std::overflow_error("The number is too large for a decimal.");
        }
        // Cuts toward zero rather than rounding: 19 units at scale 19 become 1 at scale 18.
        units /= 10;
    }
    return Decimal(static_cast<std::int64_t>(units), scale);
}

} // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::string digits(Trim(text));
    std::size_t scale = 0;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        if (digits.find_first_not_of("0123456789", point + 1) != std::string::npos) {
            return std::nullopt;
        }
        // With the point gone, the digits behind it give the scale: "4.90" becomes 490 with scale
        // 3 - 1 = 2.
        digits.erase(point, 1);
        scale = digits.size() - point;
    }
    const auto units = ParseInteger<std::int64_t>(digits);
    if (!units || scale > kMaxScale) {
        return std::nullopt;
    }
    return Decimal(*units, static_cast<int>(scale));
}

Decimal Decimal::FromFloat(float value) {
    // Negated so that NaN, which compares false with everything, throws as well.
    if (!(std::abs(value) < 9e18F)) {
        throw std::overflow_error("The number is too large for a decimal.");
    }
    // 5.99F is written "5.990000e+00", so the units are 5990000 and the scale is 6 - 0; dropping
    // zeros leaves 599 and 2.
    const std::vector<std::string> parts = Split(fmt::format("{:.6e}", value), 'e');
    Wide units = Parse(parts[0]).value()._units;
    int scale = 6 - ParseInteger(parts[1]).value();
    for (; scale > 0 && units % 10 == 0; --scale) {
        units /= 10;
    }
    // An exponent above 6 makes the scale negative; the units then take on the missing zeros.
    return Narrow(units * PowerOfTen(-scale), std::max(scale, 0));
}

std::string Decimal::ToString() const {
    const Wide units = _units;
    // Padding to scale + 1 digits leaves one before the point: 5 units at scale 2 give "005", then
    // "0.05". Negating in 128 bits also covers the lowest 64-bit value.
    std::string digits = fmt::format("{:0{}}", units < 0 ? -units : units, _scale + 1);
    if (_scale > 0) {
        digits.insert(digits.size() - _scale, ".");
    }
    return units < 0 ? "-" + digits : digits;
}

double Decimal::ToDouble() const {
    return static_cast<double>(_units) / static_cast<double>(PowerOfTen(_scale));
}

Decimal Decimal::operator*(Decimal other) const {
    return Narrow(static_cast<Wide>(_units) * other._units, _scale + other._scale);
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    // Each side is multiplied by the other's power of ten, so 1.0 and 1.00 both compare as 1000.
    // Scales of at most 18 keep the products within 128 bits.
    return _units * PowerOfTen(other._scale) <=> other._units * PowerOfTen(_scale);
}

} // namespace quendrix::engine
