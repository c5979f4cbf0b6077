#include "foundation/text/color_utility.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/values/strings.h"

namespace quendrix::foundation {
namespace {

constexpr engine::Color kUnreadable{1, 0, 1, 1};

std::optional<float> ReadChannel(std::string_view pair) {
    const std::string_view digits = engine::Trim(pair);
    const char* end = digits.data() + digits.size();
    unsigned value = 0;
    if (digits.empty() || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    return static_cast<float>(value) / 255;
}

} // namespace

engine::Color ColorUtility::ToColor(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of('#'), text.size()));
    if (text.size() < 6) {
        return kUnreadable;
    }
    const auto red = ReadChannel(text.substr(0, 2));
    const auto green = ReadChannel(text.substr(2, 2));
    const auto blue = ReadChannel(text.substr(4, 2));
    return red && green && blue ? engine::Color{*red, *green, *blue, 0} : kUnreadable;
}

std::string ColorUtility::ToHex(const engine::Color& color) {
    const auto byte = [](float channel) { return engine::RoundToInt(engine::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace quendrix::foundation
