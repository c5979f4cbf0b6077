/*
 * Looks up component factories and key shorthands by exact name, and keeps one name from standing
 * for two factories.
 */
#include "engine/scene/component_types.h"

#include <fmt/format.h>

namespace quendrix::engine {

ComponentTypes::Factory ComponentTypes::Find(const std::string& name) const {
    const auto found = _factories.find(name);
    return found != _factories.end() ? found->second : nullptr;
}

const std::string* ComponentTypes::FindShorthand(const std::string& key) const {
    const auto found = _shorthands.find(key);
    return found != _shorthands.end() ? &found->second : nullptr;
}

void ComponentTypes::Insert(const std::string& name, Factory factory) {
    // `emplace` keeps an existing entry, so repeating the same pair passes, while a different
    // factory throws and leaves the first in place.
    if (_factories.emplace(name, factory).first->second != factory) {
        throw std::logic_error(fmt::format("Two component types are named {}", name));
    }
}

} // namespace quendrix::engine
