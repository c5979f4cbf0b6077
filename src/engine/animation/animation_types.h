/*
 * Declares how the animation components are added to the component types.
 */
#pragma once

namespace quendrix::engine {

class ComponentTypes;

void AddAnimationTypes(ComponentTypes& types);

} // namespace quendrix::engine
