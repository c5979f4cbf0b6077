/*
 * Names all eight fields of a material to `Fields` as optional, so that an authored material may
 * leave out any of them.
 */
#include "engine/render/material.h"

namespace quendrix::engine {

void Material::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("texture", texture);
    fields.Optional("palette", palette);
    fields.Optional("tiling", tiling);
    fields.Optional("gloss", gloss);
    fields.Optional("glow", glow);
    fields.Optional("blend", blend);
    fields.Optional("twoSided", twoSided);
}

} // namespace quendrix::engine
