#pragma once

#include "engine/render/effects/particle_system.h"
#include "engine/ui/graphic.h"

namespace quendrix::engine {

/// Shows the particle system on its object as a part of the interface, in canvas units. It takes no taps.
class ParticleImage final : public Graphic {
public:
    ParticleImage() { SetBlocksTaps(false); }

    void Paint(DrawList& list, const Rect& rect, const engine::Color& color) const override;

private:
    void OnLoaded() override;

    Ref<ParticleSystem> _particles;
};

} // namespace quendrix::engine
