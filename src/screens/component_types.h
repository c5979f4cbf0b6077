#pragma once

namespace quendrix::engine {
class ComponentTypes;
} // namespace quendrix::engine

namespace quendrix::screens {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::screens
