#pragma once

#include "engine/physics/rigidbody.h"

namespace quendrix::engine {

/// Pins the body of its object to another at `anchor`, and limits how far it turns there. The limits are degrees about
/// the object's own x, y and z, from the pose it was authored in; y must stay within 80 either way, so let a knee or
/// an elbow bend about x or z. The two bodies do not collide with each other.
class CharacterJoint final : public Component {
public:
    void Describe(Fields& fields) override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    /// The present pose becomes the joint's pose of rest. Without a body, the joint holds on to the world.
    void SetConnectedBody(Rigidbody* body);

private:
    friend class PhysicsWorld;

    void OnLoaded() override { RecordRestPose(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RecordRestPose();
    bool HoldsDynamicBody() const;
    /// Nothing once one of the bodies is gone.
    std::optional<Link> BuildLink() const;

    Ref<Rigidbody> _ownBody;
    Ref<Rigidbody> _connectedBody;
    Vec3 _anchor;
    Vec3 _minAngles{-30};
    Vec3 _maxAngles{30};

    bool _holdsOnToWorld = true;
    /// In the connected object's own space, so that it follows a change of scale.
    Link::Frame _restFrame;
};

} // namespace quendrix::engine
