/*
 * Splits, joins, trims, searches and re-encodes UTF-8 text. Searches compare bytes, which suits
 * UTF-8 because one character's bytes never occur inside another's. Trimming, counting and cutting
 * by character share one decoder, which turns malformed bytes into U+FFFD and moves on by at least
 * one byte, so the loops over it end.
 */
#include "engine/values/strings.h"

#include <algorithm>
#include <array>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace quendrix::engine {
namespace {

/// Reads the character at `position` and moves past it.
char32_t NextCharacter(std::string_view text, std::size_t& position) {
    UChar32 character = 0;
    // The macro reads a byte before it checks for the end, so position must be below the text's
    // size; the calling loops test that first.
    U8_NEXT_OR_FFFD(text.data(), position, text.size(), character);
    return static_cast<char32_t>(character);
}

char FoldAscii(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, so "a," gives "a" and an empty one.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text.append(i == 0 ? "" : separator).append(pieces[i]);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    // Both start at the end, so text of white space alone gives an empty view. Otherwise begin
    // settles on the first other character and end moves behind the last one: " a b " gives 1 and
    // 4.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (u_isUWhiteSpace(static_cast<UChar32>(NextCharacter(text, position))) == 0) {
            begin = std::min(begin, start);
            end = position;
        }
    }
    return text.substr(begin, end - begin);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty part would be found at 0 again and again without using up any text, hence the
    // check. Inserted text is not searched: replacing "aa" by "a" in "aaa" gives "aa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Bytes of characters beyond ASCII pass through unchanged, so "É" and "é" differ.
    return std::ranges::equal(a, b, {}, FoldAscii, FoldAscii);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) {
        characters += NextCharacter(text, position);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<char, U8_MAX_LENGTH> bytes{};
        std::size_t length = 0;
        // The unsafe macro does no checking, so surrogates and values past the last code point
        // must be replaced beforehand.
        const bool isValid = character <= UCHAR_MAX_VALUE && !U_IS_SURROGATE(character);
        U8_APPEND_UNSAFE(bytes, length, isValid ? character : U'\uFFFD');
        text.append(bytes.data(), length);
    }
    return text;
}

std::size_t Utf8Length(std::string_view text) {
    return DecodeUtf8(text).size();
}

std::string Utf8Prefix(std::string_view text, std::size_t count) {
    // A count past the end keeps everything. Malformed input comes back as U+FFFD even when
    // nothing is cut, so the result can have more bytes than the text.
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

} // namespace quendrix::engine
