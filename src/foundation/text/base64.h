#pragma once

#include <string>
#include <string_view>

namespace quendrix::foundation {

/// Standard Base64: padded with '=', without line breaks.
std::string ToBase64(std::string_view bytes);
/// Skips blanks and line breaks. Throws std::invalid_argument for any other text that is not padded Base64.
std::string FromBase64(std::string_view text);

} // namespace quendrix::foundation
