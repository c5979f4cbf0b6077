/*
 * Parses hex colour text by packing it into 32 bits as RRGGBBAA and scaling each byte to 0..1.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

namespace quendrix::engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // A character that is no hex digit stops the parse before the end, and eight digits just fit
    // 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Opaque alpha is appended: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7) {
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace quendrix::engine
