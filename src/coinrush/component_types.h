#pragma once

namespace quendrix::engine {
class ComponentTypes;
} // namespace quendrix::engine

namespace quendrix::coinrush {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::coinrush
