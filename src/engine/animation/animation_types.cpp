/*
 * Adds `Animator` to the component types that the caller passes in.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_types.h"

namespace quendrix::engine {

void AddAnimationTypes(ComponentTypes& types) {
    types.Add<Animator>();
}

} // namespace quendrix::engine
