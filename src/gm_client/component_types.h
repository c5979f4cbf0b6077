#pragma once

namespace quendrix::engine {
class ComponentTypes;
}

namespace quendrix::gm_client {

void AddComponentTypes(engine::ComponentTypes& types);

} // namespace quendrix::gm_client
