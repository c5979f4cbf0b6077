#pragma once

#include <cstdint>

#include "engine/physics/physics_material.h"
#include "engine/physics/shape.h"

/// The plain records that the simulation works on. The components own them and copy poses to and from the scene.
namespace quendrix::engine {

class Collider;

struct Body {
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec3 velocity;
    /// Radians per second.
    Vec3 angularVelocity;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05F;
    bool useGravity = true;
    bool freezeRotation = false;

    Vec3 queuedImpulse;
    Vec3 queuedVelocityChange;

    /// Whether the simulation moves it. Any other body is as good as a wall.
    bool dynamic = false;
    bool asleep = false;
    float stillSeconds = 0;

    /// Worked out from the fixtures in every step: the centre of mass in world space, and the inverse inertia about
    /// the body's own axes.
    Vec3 center;
    Vec3 inverseInertia;
    /// How far the last step moved it.
    Vec3 travel;
    /// Its place in whichever list a stage of the step is working through.
    int slot = -1;

    bool IsAwake() const { return dynamic && !asleep; }
    void WakeUp() {
        asleep = false;
        stillSeconds = 0;
    }
};

/// A shape in the world, fixed to a body or to nothing.
struct Fixture {
    /// Orders the pairs, and so the reports.
    std::uint64_t id = 0;
    Collider* collider = nullptr;
    Body* body = nullptr;
    Shape shape;
    Bounds bounds;
    PhysicsMaterial material;
    int layer = 0;
    bool isTrigger = false;
    /// Set when anything but the simulation changes it, so that it wakes what it touches.
    bool disturbed = true;

    bool IsDynamic() const { return body != nullptr && body->dynamic; }
    bool IsAwake() const { return body != nullptr && body->IsAwake(); }
};

/// A ball joint with limits. Each frame is given in its body's axes, and the two coincide at rest.
struct Link {
    struct Frame {
        Vec3 position;
        Quat rotation = kNoRotation;
    };

    Body* body = nullptr;
    /// Without one, `connectedFrame` is in world space.
    Body* connected = nullptr;
    Frame frame;
    Frame connectedFrame;
    /// Degrees about the frame's x, y and z.
    Vec3 minAngles;
    Vec3 maxAngles;
};

} // namespace quendrix::engine
