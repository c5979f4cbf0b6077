/*
 * Pastes ready-made JSON text into a template, where doubled braces print as single ones: FixJson
 * turns [1,2] into {"Items":[1,2]}.
 */
#include "foundation/json/json_helper.h"

#include <fmt/format.h>

namespace quendrix::foundation {

std::string JsonHelper::FixJson(std::string_view value) {
    return fmt::format(R"({{"Items":{}}})", value);
}

std::string KivJsonUtility::WrapAsObject(std::string_view rootPropertyName, std::string_view value) {
    return fmt::format(R"({{ "{}": {} }})", rootPropertyName, value);
}

} // namespace quendrix::foundation
