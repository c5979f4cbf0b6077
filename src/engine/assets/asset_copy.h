#pragma once

#include "engine/assets/assets.h"

namespace quendrix::engine {

/// Reads a data asset, named or written in place, into a value of the reader's own, which it may then change.
template <class T>
void RequiredCopy(Fields& fields, std::string_view name, T& value) {
    std::shared_ptr<const T> asset;
    fields.Required(name, asset);
    if (!asset) {
        fields.Fail(std::string(name) + " cannot be empty");
    }
    value = *asset;
}

} // namespace quendrix::engine
