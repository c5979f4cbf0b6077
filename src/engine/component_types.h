#pragma once

namespace quendrix::engine {

class ComponentTypes;

/// Adds every component of the engine.
void AddComponentTypes(ComponentTypes& types);

} // namespace quendrix::engine
