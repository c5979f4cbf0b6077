/*
 * Gathers the engine's component types into one ComponentTypes by passing it to the function of
 * each module in turn, so that a caller needs a single call and no knowledge of the modules.
 */
#include "engine/component_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/camera/camera_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/component_types.h"
#include "engine/text/text_types.h"
#include "engine/ui/ui_types.h"

namespace quendrix::engine {

void AddComponentTypes(ComponentTypes& types) {
    AddAnimationTypes(types);
    AddCameraTypes(types);
    AddRenderTypes(types);
    AddAudioTypes(types);
    AddPhysicsTypes(types);
    AddTextTypes(types);
    AddUiTypes(types);
}

} // namespace quendrix::engine
