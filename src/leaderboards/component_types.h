/*
 * Declares the registration function; a forward declaration of ComponentTypes is enough here.
 */
#pragma once

namespace quendrix::engine {
class ComponentTypes;
}

namespace quendrix::leaderboards {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::leaderboards
