#pragma once

namespace quendrix::engine {
class ComponentTypes;
} // namespace quendrix::engine

namespace quendrix::characters {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::characters
