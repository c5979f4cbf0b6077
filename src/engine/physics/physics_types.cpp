/*
 * Adds the physics component classes to the given types, without Collider, which is abstract and
 * only their base.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/character_joint.h"
#include "engine/physics/cloth.h"
#include "engine/scene/component_types.h"

namespace quendrix::engine {

void AddPhysicsTypes(ComponentTypes& types) {
    types.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, CharacterJoint, Cloth>();
}

} // namespace quendrix::engine
