/*
 * Keeps one current sky by value: setting it copies the given sky over it, and every colour is an
 * optional field when a sky is described.
 */
#include "engine/render/sky.h"

namespace quendrix::engine {

const Sky& Sky::Current() {
    return State<Sky>();
}

void Sky::SetCurrent(const SkyPtr& sky) {
    State<Sky>() = sky ? *sky : Sky();
}

void Sky::Describe(Fields& fields) {
    fields.Optional("zenith", zenith);
    fields.Optional("horizon", horizon);
    fields.Optional("ground", ground);
    fields.Optional("sun", sun);
    fields.Optional("fill", fill);
    fields.Optional("bounce", bounce);
    fields.Optional("shadow", shadow);
}

} // namespace quendrix::engine
