#pragma once

#include <optional>
#include <string_view>

#include "engine/json/serializer.h"

namespace quendrix::engine {

/// None for a text that is not such a record.
template <class T>
std::optional<T> TryFromFlatJson(std::string_view text) {
    try {
        return FromFlatJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace quendrix::engine
