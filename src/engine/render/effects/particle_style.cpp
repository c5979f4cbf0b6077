/*
 * Reads the emission, motion and look of a particle system from its authored fields; a field left
 * out keeps its default from the struct, and the values are checked once all are read.
 */
#include "engine/render/effects/particle_style.h"

namespace quendrix::engine {

void ParticleStyle::Describe(Fields& fields) {
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("loop", loop);
    fields.Optional("burst", burst);
    fields.Optional("perSecond", perSecond);
    fields.Optional("perUnit", perUnit);

    fields.Optional("radius", radius);
    fields.Optional("box", box);
    fields.Optional("spread", spread);
    fields.Optional("speed", speed);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("lifetime", lifetime);

    material.Describe(fields);
    fields.Optional("colors", colors);
    fields.Optional("colorOverLife", colorOverLife);
    fields.Optional("size", size);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("facing", facing);
    fields.Optional("angle", angle);
    fields.Optional("spin", spin);
    fields.Optional("tumble", tumble);
    fields.Optional("stretch", stretch);

    // Age is divided by lifetime, a finished round takes duration off the clock, and each birth
    // picks from colors, so none may be zero or empty.
    if (duration <= 0 || lifetime.x <= 0 || colors.empty()) {
        fields.Fail("particles need a duration, a lifetime and a colour");
    }
}

} // namespace quendrix::engine
