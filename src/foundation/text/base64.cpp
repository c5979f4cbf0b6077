#include "foundation/text/base64.h"

#include <cstdint>
#include <stdexcept>

namespace quendrix::foundation {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kBlanks = " \t\r\n";
constexpr const char* kInvalid = "The text is not valid Base64.";

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += kAlphabet[bits >> (bitCount - 6) & 63];
        }
    }
    if (bitCount > 0) {
        text += kAlphabet[bits << (6 - bitCount) & 63];
    }
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kBlanks.find(c) != std::string_view::npos; });
    if (digits.size() % 4 != 0) {
        throw std::invalid_argument(kInvalid);
    }
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) {
        digits.pop_back();
    }

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) {
            throw std::invalid_argument(kInvalid);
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

} // namespace quendrix::foundation
