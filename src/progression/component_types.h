#pragma once

namespace quendrix::engine {
class ComponentTypes;
} // namespace quendrix::engine

namespace quendrix::progression {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::progression
