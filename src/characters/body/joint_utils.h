#pragma once

#include "engine/scene/component.h"

namespace quendrix::engine {
class CharacterJoint;
class Rigidbody;
} // namespace quendrix::engine

namespace quendrix::characters {

/// Rewires the joints of a ragdoll.
class JointUtils final : public engine::Component {
public:
    /// Joints are authored, so this does nothing.
    static void CreateJoint(engine::Object& /*object*/) {}
    /// Warns if the object has no joint.
    static void AdjustJoint(engine::Object& object, engine::Rigidbody& connectedBody);
    /// The joint stays, connected to no body.
    static void DestroyJoint(engine::CharacterJoint& joint);
};

} // namespace quendrix::characters
