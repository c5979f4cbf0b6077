/*
 * Answers casts and overlaps by going through the world's list of fixtures, where the layer mask
 * and a test of bounds come before the exact test of shapes. A ray is a sphere of radius 0, so the
 * casts all share one sweep. The calls that ignore collisions change the world's filter and mark
 * fixtures as disturbed, so that pairs already at rest are looked at again.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace quendrix::engine {
namespace {

/// Stands in for an unlimited cast: far beyond any scene, and still a number to calculate with.
constexpr float kFarthestCast = 1e4F;

template <class Visit>
void ForEachColliderNear(const Bounds& reach, LayerMask mask, const Visit& visit) {
    for (const Fixture* fixture : PhysicsWorld::Current().Fixtures()) {
        // The bounds come from the collider and not from the fixture, whose copy may be as old as
        // the last step; asking also refreshes it.
        if (mask.Contains(fixture->layer) && Intersect(reach, fixture->collider->Bounds())) {
            visit(*fixture->collider);
        }
    }
}

template <class Visit>
void ForEachHit(const Shape& sphere, const Vec3& direction, float maxDistance, LayerMask mask, const Visit& visit) {
    // An unlimited cast arrives as infinity, which would become NaN when multiplied by a zero part
    // of the direction. A negative distance becomes 0.
    const float length = Clamp(maxDistance, 0.0F, kFarthestCast);
    const Vec3 travel = Normalized(direction) * length;
    ForEachColliderNear(Swept(sphere.WorldBounds(), travel), mask, [&](Collider& collider) {
        // A fraction of 0 means that the sphere touches the collider where it starts. Otherwise
        // the fraction gives the distance: 0.25 of a length of 40 is 10.
        if (const auto impact = Sweep(sphere, travel, collider.WorldShape()); impact && impact->fraction > 0) {
            visit(
                RaycastHit{&collider, impact->separation.point, impact->separation.normal, impact->fraction * length});
        }
    });
}

} // namespace

Vec3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}

void Physics::IgnoreLayerCollision(int firstLayer, int secondLayer, bool ignore) {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Filter().IgnoreLayers(firstLayer, secondLayer, ignore);
    for (Fixture* fixture : world.Fixtures()) {
        // One side is enough, since each pair that is affected has a fixture in the first layer.
        // Marks that are already set stay.
        fixture->disturbed |= fixture->layer == firstLayer;
    }
}

void Physics::IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    PhysicsWorld& world = PhysicsWorld::Current();
    // A collider that was never switched on has no id yet, and its pairs can be ignored even then.
    world.Number(first._fixture);
    world.Number(second._fixture);
    world.Filter().IgnorePair(first._fixture, second._fixture, ignore);
    first._fixture.disturbed = true;
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           LayerMask mask) {
    return SphereCast(origin, 0, direction, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask mask) {
    std::vector<RaycastHit> hits;
    ForEachHit(Shape::Sphere(origin, 0), direction, maxDistance, mask,
               [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Hits at equal distances stay in the order of the fixture list, so the first one here is the
    // one that Raycast returns.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, LayerMask mask) {
    std::optional<RaycastHit> nearest;
    ForEachHit(Shape::Sphere(origin, radius), direction, maxDistance, mask, [&](const RaycastHit& hit) {
        if (!nearest || hit.distance < nearest->distance) {
            nearest = hit;
        }
    });
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
    std::vector<Collider*> found;
    ForEachColliderNear(Shape::Sphere(center, radius).WorldBounds(), mask, [&](Collider& collider) {
        // The bounds reach beyond the sphere at their corners, so the distance decides. A collider
        // exactly at the radius counts.
        if (Separate(center, collider.WorldShape()).distance <= radius) {
            found.push_back(&collider);
        }
    });
    return found;
}

} // namespace quendrix::engine
