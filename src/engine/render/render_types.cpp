/*
 * Registers the render components with the given ComponentTypes in one call. Add takes the classes
 * themselves as template arguments, so their headers are included here.
 */
#include "engine/render/render_types.h"

#include "engine/render/camera.h"
#include "engine/render/effects/cloth_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/component_types.h"

namespace quendrix::engine {

void AddRenderTypes(ComponentTypes& types) {
    types.Add<Camera, ClothRenderer, ParticleSystem, Renderer, SpriteRenderer, Sun, TrailRenderer>();
}

} // namespace quendrix::engine
