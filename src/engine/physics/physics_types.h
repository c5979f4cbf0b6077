/*
 * Declares the one call that adds the physics component types.
 */
#pragma once

namespace quendrix::engine {

class ComponentTypes;

void AddPhysicsTypes(ComponentTypes& types);

} // namespace quendrix::engine
