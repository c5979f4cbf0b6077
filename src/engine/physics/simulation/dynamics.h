#pragma once

#include <span>

#include "engine/physics/simulation/contact.h"

/// The laws of motion for one body or one contact.
namespace quendrix::engine {

/// Finds the centre of mass and the inertia of each body from its solid fixtures, taken as equally dense.
void DistributeMass(std::span<Body* const> bodies, std::span<Fixture* const> fixtures);

/// Turns gravity, queued forces and drag into velocity.
void Accelerate(Body& body, const Vec3& gravity, float seconds);

/// Moves the body by its velocities, and keeps count of how long it has been still.
void Integrate(Body& body, float seconds);

/// The velocity of the first fixture against the second where they meet.
Vec3 RelativeVelocity(const Contact& contact);

/// The solver only stops a body on the surface; this gives it its bounce afterwards. Done in the solver, a bounce
/// would be weaker the further from the surface the step began.
void Bounce(const Contact& contact);

} // namespace quendrix::engine
