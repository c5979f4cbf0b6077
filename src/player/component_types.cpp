/*
 * Adds the name controller to the component types that the caller passes in.
 */
#include "player/component_types.h"

#include "engine/scene/component_types.h"
#include "player/names/name_controller.h"

namespace quendrix::player {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<NameController>();
}

} // namespace quendrix::player
