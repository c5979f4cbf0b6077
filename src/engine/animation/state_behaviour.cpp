/*
 * Maps behaviour class names to factories: insertion refuses a name that is already taken, and
 * lookup reports an unknown one at the place in the asset that wrote it.
 */
#include "engine/animation/state_behaviour.h"

#include <fmt/format.h>

namespace quendrix::engine {

StateBehaviourTypes::Factory StateBehaviourTypes::Find(const Field& name) const {
    const auto known = _factories.find(name.Text());
    if (known == _factories.end()) {
        name.Fail(fmt::format("unknown state behaviour '{}'", name.Text()));
    }
    return known->second;
}

void StateBehaviourTypes::Insert(const std::string& name, Factory factory) {
    if (!_factories.emplace(name, factory).second) {
        throw std::logic_error(fmt::format("Two state behaviours are called {}", name));
    }
}

} // namespace quendrix::engine
