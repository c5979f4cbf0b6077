#include "engine/component_types.h"

#include "engine/scene/component_types.h"

namespace quendrix::engine {

void AddComponentTypes([[maybe_unused]] ComponentTypes& types) {}

} // namespace quendrix::engine
