/*
 * Turns a joint component into the link between two bodies, or a body and the world. The pose of
 * rest is recorded on loading and whenever the connected body is set, in that body's space or else
 * the world's. BuildLink combines it with the present scale.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/physics_world.h"

namespace quendrix::engine {

void CharacterJoint::Describe(Fields& fields) {
    fields.Optional("connectedBody", _connectedBody);
    fields.Optional("anchor", _anchor);
    fields.Optional("minAngles", _minAngles);
    fields.Optional("maxAngles", _maxAngles);
    if (glm::any(glm::greaterThan(_minAngles, _maxAngles)) || _minAngles.y < -80 || _maxAngles.y > 80) {
        fields.Fail("minAngles must not exceed maxAngles, and y must stay within 80 degrees");
    }
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    RecordRestPose();
    PhysicsWorld::Current().MarkJointsChanged();
    if (_ownBody) {
        _ownBody->WakeUp();
    }
}

void CharacterJoint::OnCreate() {
    // A frame in world space goes stale when the instance is moved into place; one relative to a
    // connected body that moved along does not.
    if (_holdsOnToWorld) {
        // Only now has the instance been put in its place.
        RecordRestPose();
    }
}

void CharacterJoint::OnEnable() {
    _ownBody = GetComponent<Rigidbody>();
    PhysicsWorld::Current().Add(*this);
}

void CharacterJoint::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void CharacterJoint::RecordRestPose() {
    _restFrame = {GetObject().TransformPoint(_anchor), GetObject().Rotation()};
    // Lets BuildLink tell a joint that holds on to the world from one whose connected body is
    // gone.
    _holdsOnToWorld = !_connectedBody;
    if (_connectedBody) {
        const Object& connected = _connectedBody->GetObject();
        _restFrame = {connected.InverseTransformPoint(_restFrame.position),
                      glm::conjugate(connected.Rotation()) * _restFrame.rotation};
    }
}

bool CharacterJoint::HoldsDynamicBody() const {
    return (_ownBody && _ownBody->_body.dynamic) || (_connectedBody && _connectedBody->_body.dynamic);
}

std::optional<Link> CharacterJoint::BuildLink() const {
    if (!_ownBody || (!_connectedBody && !_holdsOnToWorld)) {
        return std::nullopt;
    }
    const auto posed = [](Rigidbody& rigidbody) {
        // A body that isn't dynamic takes its pose from its object here; a dynamic one keeps the
        // pose it has.
        if (!rigidbody._body.dynamic) {
            rigidbody._body.position = rigidbody.Position();
            rigidbody._body.rotation = rigidbody.GetObject().Rotation();
        }
        return &rigidbody._body;
    };
    Link link{.body = posed(*_ownBody),
              .frame = {_anchor * GetObject().LossyScale()},
              .connectedFrame = _restFrame,
              .minAngles = _minAngles,
              .maxAngles = _maxAngles};
    if (_connectedBody) {
        link.connected = posed(*_connectedBody);
        // The recorded position is free of scale, so the present scale is put back: an offset of 1
        // recorded at scale 2 is kept as 0.5 and becomes 1.5 at scale 3.
        link.connectedFrame.position *= _connectedBody->GetObject().LossyScale();
    }
    return link;
}

} // namespace quendrix::engine
