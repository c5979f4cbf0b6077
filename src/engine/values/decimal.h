#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quendrix::engine {

/// An exact decimal number of up to 18 digits that keeps its scale: a price read as "4.90" is written "4.90".
class Decimal {
public:
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    /// `units` divided by ten to the power of `scale` (0 to kMaxScale): Decimal(99, 2) is 0.99.
    constexpr explicit Decimal(std::int64_t units, int scale = 0) : _units(units), _scale(scale) {}

    /// An optional sign, digits and an optional point.
    static std::optional<Decimal> Parse(std::string_view text);
    /// Keeps 7 significant digits, so 5.99F gives 5.99. Throws std::overflow_error for what does not fit.
    static Decimal FromFloat(float value);

    std::string ToString() const;
    double ToDouble() const;

    /// The scales add up. Throws std::overflow_error when the whole part does not fit.
    Decimal operator*(Decimal other) const;
    /// By value: 1.0 equals 1.00.
    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

private:
    std::int64_t _units = 0;
    int _scale = 0;
};

} // namespace quendrix::engine
