#pragma once

namespace quendrix::engine {
class ComponentTypes;
} // namespace quendrix::engine

namespace quendrix::store {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::store
