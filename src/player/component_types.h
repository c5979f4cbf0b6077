#pragma once

namespace quendrix::engine {
class ComponentTypes;
}

namespace quendrix::player {

/// Adds every component of this folder.
void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::player
