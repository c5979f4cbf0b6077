#pragma once

namespace quendrix::engine {
class ComponentTypes;
}

namespace quendrix::characters {

/// Adds the boids' components, and the states that the bots' graphs name.
void AddBotTypes(engine::ComponentTypes& types);

} // namespace quendrix::characters
