/*
 * Keeps one factory for each pair of types in a registry held by engine::State, which Register
 * fills and Create looks up.
 */
#include "foundation/mapping/kiv_type_mapper.h"

#include <map>
#include <stdexcept>

#include "engine/core/state.h"

namespace quendrix::foundation {

struct KivTypeMapper::Registry {
    std::map<TypePair, Factory> mappers;
};

void KivTypeMapper::Register(const TypePair& types, Factory factory) {
    // emplace leaves an existing entry alone, so the first factory stays in force after the throw.
    if (!engine::State<Registry>().mappers.emplace(types, factory).second) {
        throw std::invalid_argument("This pair of types has a mapper already");
    }
}

std::shared_ptr<ObjectMapperBase> KivTypeMapper::Create(const TypePair& types) {
    const auto& mappers = engine::State<Registry>().mappers;
    const auto entry = mappers.find(types);
    // Runs the factory on each call; an unregistered pair gives null.
    return entry == mappers.end() ? nullptr : entry->second();
}

} // namespace quendrix::foundation
