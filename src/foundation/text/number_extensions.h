#pragma once

#include <optional>
#include <string>

namespace quendrix::foundation {

/// A short amount in the current culture: "999", "1.5k", "123m". Below 1000 it rounds up, from there on down.
/// Trillions, "t", are the last suffix. No value gives "0".
std::string GetFormattedValue(std::optional<double> value);

/// Up to 1000 the value stays as it is.
constexpr int FloorToHundreds(int value) {
    return value <= 1000 ? value : value / 100 * 100;
}

} // namespace quendrix::foundation
