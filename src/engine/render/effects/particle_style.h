#pragma once

#include <vector>

#include "engine/render/effects/effect_quad.h"
#include "engine/render/effects/ramp.h"
#include "engine/render/material.h"

namespace quendrix::engine {

/// What a particle system emits, as docs/art.md describes. A `Vec2` is the range from which each particle draws.
struct ParticleStyle {
    float delay = 0;
    float duration = 1;
    bool loop = false;
    int burst = 0;
    float perSecond = 0;
    float perUnit = 0;

    /// Particles start inside this ball plus this box, and fly along +z, up to `spread` degrees off it.
    float radius = 0;
    Vec3 box;
    float spread = 180;
    Vec2 speed{1};
    /// Towards -y.
    float gravity = 0;
    float drag = 0;
    Vec2 lifetime{1};

    Material material = Material::Effect();
    std::vector<Color> colors{kWhite};
    Ramp<Color> colorOverLife{{kWhite}};
    Vec2 size{0.3F};
    Ramp<float> sizeOverLife{{1}};
    Facing facing = Facing::Camera;
    /// In degrees, and degrees a second: about the picture's centre, and end over end as paper falls.
    Vec2 angle;
    Vec2 spin;
    Vec2 tumble;
    /// Points a particle along its flight, longer by the way it goes in this many seconds.
    float stretch = 0;

    void Describe(Fields& fields);
};

} // namespace quendrix::engine
