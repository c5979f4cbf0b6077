/*
 * Writes a typed value as text led by its type's name and parses it back, and can wrap such text
 * in Base64 behind a checksum. On saving, WriteEntry's text goes into Obscure; on loading,
 * Reveal's goes into ReadEntry. The checksum stands unscrambled in front, because Reveal needs it
 * to seed the noise that uncovers the rest.
 */
#include "engine/storage/entry_text.h"

#include <array>
#include <random>

#include <fmt/format.h>

#include "engine/values/encoding.h"
#include "engine/values/number_text.h"

namespace quendrix::engine {
namespace {

using Value = Preferences::Value;

/// In the order of the value's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<Value>> kTypeNames{"bool",   "int32", "uint32", "int64",
                                                                              "uint64", "float", "double", "string"};
// Sixteen hex digits hold a 64-bit hash. Checksum pads with zeros to this width, so that Reveal
// can split at a fixed place.
constexpr std::size_t kChecksumLength = 16;

template <class T>
std::optional<T> ParseAs(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::integral<T>) {
        return ParseInteger<T>(text);
    } else if constexpr (std::same_as<T, float>) {
        return ParseFloat(text);
    } else if constexpr (std::same_as<T, double>) {
        return ParseDouble(text);
    } else {
        return std::string(text);
    }
}

// Tries the names in turn by recursion: "int32" misses index 0, matches index 1 and is parsed as
// the alternative there. An unknown name runs past the last index and gives none.
template <std::size_t Index = 0>
std::optional<Value> ParseValue(std::string_view typeName, std::string_view text) {
    if constexpr (Index == kTypeNames.size()) {
        return std::nullopt;
    } else if (typeName == kTypeNames[Index]) {
        return ParseAs<std::variant_alternative_t<Index, Value>>(text);
    } else {
        return ParseValue<Index + 1>(typeName, text);
    }
}

/// 64-bit FNV-1a of the two texts.
std::uint64_t Hash(std::string_view key, std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // The newline keeps key "ab" with text "c" apart from key "a" with text "bc".
    for (const char byte : fmt::format("{}\n{}", key, text)) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001B3;
    }
    return hash;
}

std::string Checksum(std::string_view key, std::string_view text) {
    return fmt::format("{:0{}x}", Hash(key, text), kChecksumLength);
}

/// Its own inverse. The standard fixes this generator's output, so the result is the same everywhere.
std::string Scramble(std::string_view key, std::string_view checksum, std::string_view text) {
    std::mt19937_64 noise(Hash(key, checksum));
    std::string scrambled(text);
    for (char& byte : scrambled) {
        byte = static_cast<char>(byte ^ noise());
    }
    return scrambled;
}

} // namespace

std::string WriteEntry(const Value& value) {
    return std::visit([&](const auto& held) { return fmt::format("{}:{}", kTypeNames.at(value.index()), held); },
                      value);
}

std::optional<Value> ReadEntry(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Only the first colon splits, so "string:a:b" gives the text "a:b".
    return colon == std::string_view::npos ? std::nullopt : ParseValue(text.substr(0, colon), text.substr(colon + 1));
}

std::string Obscure(std::string_view key, std::string_view text) {
    const std::string checksum = Checksum(key, text);
    return EncodeBase64(checksum + Scramble(key, checksum, text));
}

std::optional<std::string> Reveal(std::string_view key, std::string_view obscured) {
    // Bad Base64 becomes empty and so fails the length check.
    const std::string bytes = DecodeBase64(obscured).value_or("");
    if (bytes.size() < kChecksumLength) {
        return std::nullopt;
    }
    const std::string checksum = bytes.substr(0, kChecksumLength);
    std::string text = Scramble(key, checksum, bytes.substr(kChecksumLength));
    return Checksum(key, text) == checksum ? std::optional(std::move(text)) : std::nullopt;
}

} // namespace quendrix::engine
