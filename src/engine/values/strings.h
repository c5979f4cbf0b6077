#pragma once

#include <string>
#include <string_view>
#include <vector>

/// All text is UTF-8. Letter case by language is Culture's business.
namespace quendrix::engine {

/// Keeps empty pieces: "a,,b" gives three and the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Without the white space at both ends, that of any script included. The result points into `text`.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

bool Contains(std::string_view text, std::string_view part);
/// Folds the letters A to Z only: for protocol words and identifiers.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Each malformed sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// The number of code points.
std::size_t Utf8Length(std::string_view text);
/// The first `count` code points.
std::string Utf8Prefix(std::string_view text, std::size_t count);

} // namespace quendrix::engine
