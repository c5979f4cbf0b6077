/*
 * Makes instances through the blueprint found by the template's name, and reads a template from a
 * field of an asset. An empty template is a valid value, but instantiating it throws.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/type_name.h"
#include "engine/scene/blueprint.h"

namespace quendrix::engine {

Object& Template::Instantiate(const Placement& placement) const {
    if (_name.empty()) {
        throw std::logic_error("An empty template cannot be instantiated");
    }
    return Blueprint::Of(_name).Instantiate(placement);
}

void Template::FailMissingComponent(const std::type_info& type) const {
    Assets::Data(_name).Fail(fmt::format("the root has no {}", TypeName(type)));
}

// A null field resets `value` to the empty template instead of keeping what it held.
void Decode(const Field& field, Template& value) {
    value = field.IsNull() ? Template() : Template(Assets::NameIn(field));
}

} // namespace quendrix::engine
