/*
 * Changes only which body a joint is connected to: one call points it at a new body, another
 * clears it, and neither adds or removes a component.
 */
#include "characters/body/joint_utils.h"

#include "engine/core/log.h"
#include "engine/physics/character_joint.h"

namespace quendrix::characters {

void JointUtils::AdjustJoint(engine::Object& object, engine::Rigidbody& connectedBody) {
    if (auto* joint = object.GetComponent<engine::CharacterJoint>()) {
        joint->SetConnectedBody(&connectedBody);
    } else {
        engine::Log::Warning("There is no Joint attached to this game object");
    }
}

void JointUtils::DestroyJoint(engine::CharacterJoint& joint) {
    joint.SetConnectedBody(nullptr);
}

} // namespace quendrix::characters
