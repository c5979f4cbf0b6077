/*
 * Reads a graphic's fields; `alpha` comes after `color`, as both write the same alpha.
 */
#include "engine/ui/graphic.h"

namespace quendrix::engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("alpha", _color.a);
    fields.Optional("blocksTaps", _blocksTaps);
}

} // namespace quendrix::engine
