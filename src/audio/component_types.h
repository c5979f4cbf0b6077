#pragma once

namespace quendrix::engine {
class ComponentTypes;
} // namespace quendrix::engine

namespace quendrix::audio {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::audio
