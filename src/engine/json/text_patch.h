#pragma once

#include <string>
#include <string_view>

namespace quendrix::engine {

/// One edit that spans all that differs, in the form that json_diff.h describes.
std::string MakeTextPatch(std::string_view before, std::string_view after);
/// Throws JsonError when the patch is malformed or the text is not the one it was made from.
std::string ApplyTextPatch(std::string text, std::string_view patch);

} // namespace quendrix::engine
