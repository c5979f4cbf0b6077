#include "foundation/text/number_extensions.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/math.h"
#include "engine/values/number_text.h"

namespace quendrix::foundation {

std::string GetFormattedValue(std::optional<double> value) {
    constexpr std::string_view kSuffixes = "kmbt";
    constexpr double kLargest = std::numeric_limits<float>::max();

    auto amount = static_cast<float>(engine::Clamp(value.value_or(0), -kLargest, kLargest));
    if (!(amount >= 1000)) {
        return std::to_string(engine::CeilToInt(amount));
    }

    float scale = 1000;
    std::size_t suffix = 0;
    while (suffix + 1 < kSuffixes.size() && scale * 1000 <= amount) {
        scale *= 1000;
        ++suffix;
    }
    amount /= scale;
    amount = amount <= 99 ? std::floor(amount * 10) / 10 : std::floor(amount);
    return engine::FormatGeneral(amount, engine::Culture::Current()) + kSuffixes[suffix];
}

} // namespace quendrix::foundation
