/*
 * Computes the velocity changes that keep a flock together, from the brain's boids and its
 * parameters. Nothing is stored here; `BoidAgent::Steer` weights the results and adds them up.
 */
#include "characters/boids/flocking.h"

#include "characters/boids/ai_brain.h"
#include "engine/physics/collider.h"

namespace quendrix::characters::flocking {

using engine::Vec3;

namespace {

/// By how much the others' mean exceeds the boid's own value; zero for a lone boid.
Vec3 MeanDifference(const AIBrain& brain, const IBoid& boid, Vec3 (IBoid::*value)() const) {
    Vec3 sum(0);
    for (const engine::Ref<IBoid>& member : brain.GetBoids()) {
        sum += ((*member).*value)() - (boid.*value)();
    }
    // The boid is in the list too but adds zero, hence the count less one. With others 10 and 20
    // ahead, the sum of 30 gives 15. The minimum of 1 avoids dividing by zero for a lone boid.
    return sum / static_cast<float>(std::max(brain.GetBoidCount() - 1, 1));
}

} // namespace

Vec3 Cohesion(const AIBrain& brain, const IBoid& boid) {
    // A remote text that lacks the distance leaves it at 0.
    const float distance = brain.Parameters().DesiredDistance;
    return distance != 0 ? MeanDifference(brain, boid, &IBoid::GetPosition) / distance : Vec3(0);
}

Vec3 Separation(const AIBrain& brain, const IBoid& boid) {
    Vec3 push(0);
    for (const engine::Ref<IBoid>& member : brain.GetBoids()) {
        const Vec3 away = boid.GetPosition() - member->GetPosition();
        if (glm::length(away) < brain.Parameters().DesiredDistance) {
            push += away;
        }
    }
    return push;
}

Vec3 Alignment(const AIBrain& brain, const IBoid& boid) {
    return MeanDifference(brain, boid, &IBoid::GetVelocity) / 8.0F;
}

Vec3 Bounds(const AIBrain& brain, const IBoid& boid, float deltaTime) {
    if (brain.InsideBounds(boid)) {
        return Vec3(0);
    }
    const Vec3 inside = brain.GetBoundingVolume().ClosestPoint(boid.GetPosition() + boid.GetVelocity() * deltaTime);
    // Twice the speed outweighs the boid's own run: at full weight, 6 outwards plus 12 inwards
    // leaves 6 inwards. A boid at rest gets no push.
    return engine::Normalized(inside - boid.GetPosition()) * (2 * glm::length(boid.GetVelocity()));
}

} // namespace quendrix::characters::flocking
