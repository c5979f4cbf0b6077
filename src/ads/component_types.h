#pragma once

namespace quendrix::engine {
class ComponentTypes;
} // namespace quendrix::engine

namespace quendrix::ads {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::ads
