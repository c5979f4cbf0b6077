#pragma once

#include "engine/physics/simulation/body.h"
#include "engine/scene/component.h"

namespace quendrix::engine {

enum class ForceMode {
    /// Acts for the length of one step, against the mass.
    Force,
    /// Acts for the length of one step, whatever the mass.
    Acceleration,
    Impulse,
    VelocityChange,
};

/// Has physics move its object, with the colliders on it and below it (up to the next body) as its shape.
/// Moving or turning the object by hand is a teleport that keeps the velocity.
class Rigidbody final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 Position() const { return GetObject().Position(); }

    float Mass() const { return _body.mass; }
    void SetMass(float mass);
    /// Per second: each step divides the velocity by 1 + drag x the step's length.
    float Drag() const { return _body.drag; }

    /// A kinematic body stays where its object is put, and is a wall to the others. Switching drops the velocities and
    /// the pending forces; while it is kinematic, new ones are ignored. Without enabled colliders it costs nothing.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    /// Does not yet include the forces added since the last step. Values that are not finite are ignored.
    const Vec3& Velocity() const { return _body.velocity; }
    void SetVelocity(const Vec3& velocity);
    /// Radians per second.
    const Vec3& AngularVelocity() const { return _body.angularVelocity; }
    void SetAngularVelocity(const Vec3& velocity);
    /// Acts on the centre of mass in the next step.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    /// A body that has been still for half a second sleeps until something disturbs it.
    bool IsSleeping() const { return _body.asleep; }
    void WakeUp() { _body.WakeUp(); }

private:
    friend class CharacterJoint;
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override { SetPresent(true); }
    void OnDisable() override;
    void OnParentChanged() override { Reenlist(); }

    void SetPresent(bool present);
    void Reenlist();
    void Halt();
    /// Wakes the body if it can take this velocity or force.
    bool Accept(const Vec3& change);

    void ReadPose();
    void WritePose();
    void ShowBetweenSteps(float fraction);

    Body _body;
    bool _kinematic = false;
    bool _present = false;

    /// The object's pose as this body last left it, to tell when someone else has moved it.
    std::uint32_t _knownVersion = 0;
    Vec3 _knownPosition;
    Vec3 _previousPosition;
    Quat _previousRotation = kNoRotation;
};

} // namespace quendrix::engine
