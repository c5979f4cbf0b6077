#pragma once

#include "engine/core/math.h"

namespace quendrix::characters {

class AIBrain;
class IBoid;

/// The four rules that hold a team of boids together. Each gives a change of velocity.
namespace flocking {

/// Towards the middle of the others.
engine::Vec3 Cohesion(const AIBrain& brain, const IBoid& boid);
/// Away from each one that is too near.
engine::Vec3 Separation(const AIBrain& brain, const IBoid& boid);
/// Towards the others' mean velocity.
engine::Vec3 Alignment(const AIBrain& brain, const IBoid& boid);
/// Back into the brain's bounding volume.
engine::Vec3 Bounds(const AIBrain& brain, const IBoid& boid, float deltaTime);

} // namespace flocking
} // namespace quendrix::characters
