/*
 * Declares the registration function; a forward declaration of the registry suffices for a
 * reference.
 */
#pragma once

namespace quendrix::engine {
class ComponentTypes;
}

namespace quendrix::foundation {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::foundation
