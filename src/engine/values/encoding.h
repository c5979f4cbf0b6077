#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel in std::string.
namespace quendrix::engine {

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);
/// Skips white space; none for any other foreign character or wrong padding.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Writes every byte but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view text);
/// Reads "+" as a blank, as forms write it. A malformed escape stands for itself.
std::string PercentDecode(std::string_view text);

} // namespace quendrix::engine
