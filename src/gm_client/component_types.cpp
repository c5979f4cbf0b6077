#include "gm_client/component_types.h"

#include "engine/scene/component_types.h"
#include "gm_client/zan_gm_controller.h"

namespace quendrix::gm_client {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<ZanGmController>();
}

} // namespace quendrix::gm_client
