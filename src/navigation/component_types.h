#pragma once

namespace quendrix::engine {
class ComponentTypes;
} // namespace quendrix::engine

namespace quendrix::navigation {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::navigation
