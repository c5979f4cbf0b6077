/*
 * Turns bytes into Base64 or percent-encoded text and back. The Base64 pair passes bits through a
 * small accumulator, eight in and six out or the reverse, while the percent pair works byte by
 * byte. Decoding Base64 can fail as a whole; percent decoding has a result for any input.
 */
#include "engine/values/encoding.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace quendrix::engine {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::optional<char> ReadEscape(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') {
        return std::nullopt;
    }
    std::uint8_t byte = 0;
    const char* end = text.data() + 3;
    // Parsing must use up both digits: "%4G" stops after the 4 and is no escape.
    const bool isHex = std::from_chars(text.data() + 1, end, byte, 16).ptr == end;
    return isHex ? std::optional(static_cast<char>(byte)) : std::nullopt;
}

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        // Older bits run off the top, but only the lowest bitCount bits are still to be written.
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += kBase64Alphabet[bits >> (bitCount - 6) & 63];
        }
    }
    if (bitCount > 0) {
        // The leftover bits are filled up with zeros on the right: the single byte 77 gives 19 and
        // then 1 << 4 = 16, so "TQ" and two padding signs.
        text += kBase64Alphabet[bits << (6 - bitCount) & 63];
    }
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string symbols(text);
    std::erase_if(symbols, [](char symbol) { return std::string_view(" \t\r\n").find(symbol) != std::string::npos; });
    // With nothing but padding, or no symbols at all, npos + 1 wraps to 0. Empty text then decodes
    // to no bytes, while "====" exceeds the limit of two.
    const std::size_t length = symbols.find_last_not_of('=') + 1;
    if (symbols.size() % 4 != 0 || symbols.size() - length > 2) {
        return std::nullopt;
    }

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char symbol : std::string_view(symbols).substr(0, length)) {
        const std::size_t value = kBase64Alphabet.find(symbol);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Where char is signed, the cast keeps bytes above 127 from being written as negative
            // numbers: "é" gives "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<std::uint8_t>(byte));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = ReadEscape(text);
        // Decoded bytes are not looked at again, so "%2B" stays a plus and "%2541" gives "%41".
        decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

} // namespace quendrix::engine
