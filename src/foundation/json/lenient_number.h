#pragma once

#include <string_view>

#include "engine/json/json.h"

namespace quendrix::foundation {

/// A double when the word has a point, else a 64-bit integer ("1e3" is 1000); zero of that kind when it cannot be
/// read. The sign may also trail, and the generic currency sign may stand beside the digits.
engine::Json ReadLenientNumber(std::string_view word);

} // namespace quendrix::foundation
