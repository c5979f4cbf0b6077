/*
 * Ties a body of the simulation to its object. A body is dynamic, and on the world's list, only
 * while it is present and not kinematic, and Reenlist is what brings this up to date. In each step
 * ReadPose takes over what others did to the object, and WritePose puts the result back and
 * remembers it, so that a later difference shows that something else moved the object.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace quendrix::engine {
namespace {

constexpr float kLeastMass = 1e-4F;

} // namespace

void Rigidbody::Describe(Fields& fields) {
    fields.Optional("mass", _body.mass);
    fields.Optional("drag", _body.drag);
    fields.Optional("angularDrag", _body.angularDrag);
    fields.Optional("useGravity", _body.useGravity);
    fields.Optional("freezeRotation", _body.freezeRotation);
    fields.Optional("kinematic", _kinematic);
    // The mass was read straight into the body, so it still has to pass the lower limit: 0 becomes
    // 0.0001.
    SetMass(_body.mass);
}

void Rigidbody::SetMass(float mass) {
    _body.mass = std::max(kLeastMass, mass);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the value it already has changes nothing, and the body keeps its velocity.
    if (std::exchange(_kinematic, kinematic) != kinematic) {
        Halt();
        Reenlist();
    }
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    if (Accept(velocity)) {
        _body.velocity = velocity;
    }
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
    if (Accept(velocity)) {
        _body.angularVelocity = velocity;
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (Accept(force)) {
        // Lasting modes are meant to be repeated in each step, so one call adds one step's share:
        // with a step of 0.02, a force of 50 queues an impulse of 1.
        const bool lasting = mode == ForceMode::Force || mode == ForceMode::Acceleration;
        const bool againstMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
        (againstMass ? _body.queuedImpulse : _body.queuedVelocityChange) += lasting ? force * Time::kFixedStep : force;
    }
}

void Rigidbody::OnDisable() {
    Halt();
    SetPresent(false);
}

void Rigidbody::SetPresent(bool present) {
    // Must be set before the loop below, as FindBody reads it to decide whether the colliders
    // belong to this body or to one further up.
    _present = present;
    Reenlist();
    for (Collider* collider : GetObject().GetComponentsInChildren<Collider>()) {
        collider->FindBody();
    }
}

void Rigidbody::Reenlist() {
    // Tests the old state, before it is replaced below. A body that stays dynamic is removed and
    // added again, which also renews its place by depth.
    if (_body.dynamic) {
        PhysicsWorld::Current().Remove(*this);
        GetObject().SetDrawnLag(Vec3(0), kNoRotation);
    }
    _body.dynamic = _present && !_kinematic;
    _body.WakeUp();
    if (_body.dynamic) {
        // With equal poses, nothing is drawn as sliding in from where the body was before.
        _body.position = _previousPosition = _knownPosition = GetObject().Position();
        _body.rotation = _previousRotation = GetObject().Rotation();
        _knownVersion = GetObject().PoseVersion();
        PhysicsWorld::Current().Add(*this);
    }
}

void Rigidbody::Halt() {
    _body.velocity = _body.angularVelocity = _body.queuedImpulse = _body.queuedVelocityChange = Vec3(0);
}

bool Rigidbody::Accept(const Vec3& change) {
    // One NaN or infinite part makes the whole sum so. Finite values whose square overflows are
    // refused too.
    if (_kinematic || !std::isfinite(SqrMagnitude(change))) {
        return false;
    }
    _body.WakeUp();
    return true;
}

void Rigidbody::ReadPose() {
    const Object& object = GetObject();
    _previousPosition = _body.position;
    _previousRotation = _body.rotation;
    if (object.PoseVersion() == _knownVersion) {
        return;
    }
    _body.WakeUp();
    _body.rotation = object.Rotation();
    // A turn alone is steering, and is drawn smoothly; a new position is a jump, and is not.
    if (object.Position() != _knownPosition) {
        _body.position = _previousPosition = object.Position();
        _previousRotation = _body.rotation;
    }
}

void Rigidbody::WritePose() {
    Object& object = GetObject();
    const bool moved = _body.position != _previousPosition || _body.rotation != _previousRotation;
    // The second case is a body at rest whose parent was just moved from under it.
    if (moved || object.PoseVersion() != _knownVersion) {
        object.SetPosition(_body.position);
        if (object.Rotation() != _body.rotation) {
            object.SetRotation(_body.rotation);
        }
        // Read back from the object, since rounding may make it differ from what was set, and
        // later comparisons are exact.
        _knownPosition = object.Position();
        _knownVersion = object.PoseVersion();
    }
}

void Rigidbody::ShowBetweenSteps(float fraction) {
    Object& object = GetObject();
    // The object was moved after the last step, so it is drawn where it is, without a lag.
    if (object.Position() != _knownPosition) {
        object.SetDrawnLag(Vec3(0), kNoRotation);
        return;
    }
    // The turn that leads from the body's present rotation back to the blended one.
    const Quat turn = _previousRotation == _body.rotation
                          ? kNoRotation
                          : Lerp(_previousRotation, _body.rotation, fraction) * glm::conjugate(_body.rotation);
    // The object already stands at the newest pose, so the lag points back: from 0 to 1 at a
    // fraction of 0.25 it is -0.75, and the object is drawn at 0.25.
    object.SetDrawnLag((_previousPosition - _body.position) * (1 - fraction), turn);
}

} // namespace quendrix::engine
