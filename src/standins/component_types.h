#pragma once

namespace quendrix::engine {
class ComponentTypes;
} // namespace quendrix::engine

namespace quendrix::standins {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::standins
