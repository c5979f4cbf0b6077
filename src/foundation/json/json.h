#pragma once

#include <string_view>

#include "engine/json/json.h"

namespace quendrix::foundation {

/// The lenient reader for the server's replies and the remote settings. What the client accepts depends on its
/// grammar, which is why the engine's strict parser cannot stand in for it:
///
/// - Commas are optional and may repeat. Whatever follows the first value is ignored.
/// - A value with a structural fault (an unknown word, a member without a colon) is null, and its container goes on.
/// - A number without a point is a 64-bit integer, and one that cannot be read is 0.
class Json {
public:
    /// Throws engine::JsonError for a text that ends where a token must follow, for a malformed \u escape, for
    /// nesting deeper than engine::Json::kMaxDepth, and for more values than engine::Json::kMaxReplyValues.
    static engine::Json Deserialize(std::string_view json);

    /// White space of any script, a bracket, a brace, a comma, a colon or a double quote.
    static bool IsWordBreak(char16_t c);
};

} // namespace quendrix::foundation
