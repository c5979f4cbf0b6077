/*
 * Hands the drawing of an interface element over to the particle system on the same object, looked
 * up once on load.
 */
#include "engine/ui/particle_image.h"

namespace quendrix::engine {

void ParticleImage::OnLoaded() {
    Graphic::OnLoaded();
    _particles = GetComponent<ParticleSystem>();
    _particles->MoveToCanvas();
}

void ParticleImage::Paint(DrawList& list, const Rect& /*rect*/, const engine::Color& color) const {
    _particles->Paint(list, color);
}

} // namespace quendrix::engine
