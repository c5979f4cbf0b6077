/*
 * Applies the rules of motion that surround the contact solver in a step. Mass has to be
 * distributed first, because turning and bouncing read the centre and inverse inertia that it
 * stores in the body. Forces then become velocity, and after solving, bounces correct the velocity
 * and integration changes the pose. At a contact, a body that is not awake counts as immovable: it
 * has no velocity there and takes no push.
 */
#include "engine/physics/simulation/dynamics.h"

#include <limits>
#include <vector>

namespace quendrix::engine {
namespace {

constexpr float kMaxAngularSpeed = 40;
constexpr float kStillSpeed = 0.12F;
constexpr float kStillAngularSpeed = 0.5F;
/// Slower impacts do not bounce, which lets a ball come to rest.
constexpr float kLeastBounceSpeed = 2;
/// A thin limb spins about its length so easily that joints cannot hold it steady.
constexpr float kLeastInertiaShare = 0.5F;

/// Sums over a body's shapes in its own axes, each weighted by its volume.
struct Moments {
    float volume = 0;
    // Sums of the offset from the body's position and, per axis, of its square. Divided by volume
    // they give the centre of mass and the mean square.
    Vec3 first;
    Vec3 second;

    void Add(const Shape& shape, const Body& body) {
        const Quat toBody = glm::conjugate(body.rotation);
        const auto squared = [&](const Vec3& world) {
            const Vec3 local = toBody * world;
            return local * local;
        };
        // The mean square distance from the shape's own centre along each axis: a third of the
        // squared half length for a segment, a fifth of the squared radius for a ball.
        Vec3 spread = squared(shape.half) / 3.0F + shape.radius * shape.radius / 5;
        if (shape.isBox) {
            spread = (squared(shape.axes[0] * shape.half.x) + squared(shape.axes[1] * shape.half.y) +
                      squared(shape.axes[2] * shape.half.z)) /
                     3.0F;
        }
        const Vec3 offset = toBody * (shape.center - body.position);
        const float weight = shape.Volume();
        volume += weight;
        first += offset * weight;
        second += (spread + offset * offset) * weight;
    }

    void ApplyTo(Body& body) const {
        body.center = body.position;
        // With rotation frozen, the zero here lets no push turn the body. Its shapes are not
        // summed either, so its centre stays at its position.
        body.inverseInertia = Vec3(body.freezeRotation ? 0 : 1 / body.mass);
        if (volume > 0) {
            const Vec3 offset = first / volume;
            // Subtracting the squared offset moves the mean square from the body's position to its
            // centre of mass. The inertia about an axis is the sum of the spreads along the other
            // two. A cube of size 2 and mass 3 has spread 1/3, inertia 2/3 per unit of mass, and
            // inverse inertia (1/3) / (2/3) = 0.5.
            const Vec3 spread = second / volume - offset * offset;
            const Vec3 inertia = Vec3(spread.x + spread.y + spread.z) - spread;
            body.center += body.rotation * offset;
            body.inverseInertia /= glm::max(inertia, std::max({inertia.x, inertia.y, inertia.z}) * kLeastInertiaShare);
        }
    }
};

Vec3 VelocityAt(const Fixture& fixture, const Vec3& point) {
    if (!fixture.IsAwake()) {
        return {};
    }
    return fixture.body->velocity + glm::cross(fixture.body->angularVelocity, point - fixture.body->center);
}

/// One side of a contact: a body and the place where it is pushed.
class Lever {
public:
    // Without an awake body the lever yields 0 and ignores pushes, as if its mass were infinite.
    Lever(const Fixture& fixture, const Vec3& point) : _body(fixture.IsAwake() ? fixture.body : nullptr) {
        _arm = _body != nullptr ? point - _body->center : Vec3(0);
    }

    /// The speed that a unit impulse along `direction` gives the place.
    float Yield(const Vec3& direction) const {
        return _body != nullptr ? 1 / _body->mass + glm::dot(glm::cross(Spin(direction), _arm), direction) : 0;
    }

    void Push(const Vec3& impulse) const {
        if (_body != nullptr) {
            _body->velocity += impulse / _body->mass;
            _body->angularVelocity += Spin(impulse);
        }
    }

private:
    // The inverse inertia is given along the body's own axes, so the torque is turned into them,
    // scaled, and turned back.
    Vec3 Spin(const Vec3& impulse) const {
        return _body->rotation *
               (_body->inverseInertia * (glm::conjugate(_body->rotation) * glm::cross(_arm, impulse)));
    }

    Body* _body;
    Vec3 _arm;
};

Vec3 PointOnFirst(const Separation& separation) {
    return separation.point + separation.normal * separation.distance;
}

} // namespace

void DistributeMass(std::span<Body* const> bodies, std::span<Fixture* const> fixtures) {
    std::vector<Moments> moments(bodies.size());
    // The slot is borrowed as an index into moments and goes back to -1 below. The body of each
    // dynamic solid fixture must therefore be in the list.
    for (int slot = 0; Body * body : bodies) {
        body->slot = slot++;
    }
    for (const Fixture* fixture : fixtures) {
        if (fixture->IsDynamic() && !fixture->isTrigger && !fixture->body->freezeRotation) {
            moments[fixture->body->slot].Add(fixture->shape, *fixture->body);
        }
    }
    for (Body* body : bodies) {
        moments[std::exchange(body->slot, -1)].ApplyTo(*body);
    }
}

void Accelerate(Body& body, const Vec3& gravity, float seconds) {
    // Emptying the queues makes each push act in one step only. An impulse is divided by the mass,
    // a velocity change is not.
    body.velocity += std::exchange(body.queuedImpulse, {}) / body.mass + std::exchange(body.queuedVelocityChange, {});
    if (body.useGravity) {
        body.velocity += gravity * seconds;
    }
    body.velocity /= 1 + body.drag * seconds;
    body.angularVelocity = body.freezeRotation ? Vec3(0) : body.angularVelocity / (1 + body.angularDrag * seconds);
}

void Integrate(Body& body, float seconds) {
    // Uses the travel stored in the body, not its velocity, since walls may have shortened it.
    body.position += body.travel;
    body.center += body.travel;
    body.angularVelocity = ClampMagnitude(body.angularVelocity, kMaxAngularSpeed);
    const float angularSpeed = glm::length(body.angularVelocity);
    if (angularSpeed > 1e-5F) {
        const Quat turn = glm::angleAxis(angularSpeed * seconds, body.angularVelocity / angularSpeed);
        body.rotation = glm::normalize(turn * body.rotation);
        // The turn is about the centre of mass, so the position swings around it.
        body.position = body.center + turn * (body.position - body.center);
    }
    const bool still = glm::length(body.velocity) < kStillSpeed && angularSpeed < kStillAngularSpeed;
    body.stillSeconds = still ? body.stillSeconds + seconds : 0;
}

Vec3 RelativeVelocity(const Contact& contact) {
    const Separation at = contact.found.Middle();
    return VelocityAt(*contact.first, PointOnFirst(at)) - VelocityAt(*contact.second, at.point);
}

void Bounce(const Contact& contact) {
    if (contact.ApproachSpeed() < kLeastBounceSpeed || !contact.Pushed()) {
        return;
    }
    const Separation at = contact.found.Middle();
    const Lever first(*contact.first, PointOnFirst(at));
    const Lever second(*contact.second, at.point);
    const auto push = [&](const Vec3& direction, float speed, float limit) {
        const float impulse = Clamp(speed / (first.Yield(direction) + second.Yield(direction)), 0.0F, limit);
        first.Push(direction * impulse);
        second.Push(-direction * impulse);
        return impulse;
    };

    const PhysicsMaterial& a = contact.first->material;
    const PhysicsMaterial& b = contact.second->material;
    const Vec3 velocity = RelativeVelocity(contact);
    const float normalSpeed = glm::dot(velocity, at.normal);
    // The speed still missing for the bounce. An approach at 10 with bounciness 0.5 should leave
    // at 5; if the solver left the body closing at 3 to cover a gap, the push adds 8. The clamp
    // keeps it from pulling.
    const float impulse = push(at.normal, CombinedBounciness(a, b) * contact.ApproachSpeed() - normalSpeed,
                               std::numeric_limits<float>::max());
    const Vec3 slip = velocity - at.normal * normalSpeed;
    // Friction can at most stop the slip, and is limited by the strength of the bounce.
    push(-Normalized(slip), glm::length(slip), impulse * CombinedFriction(a, b));
}

} // namespace quendrix::engine
