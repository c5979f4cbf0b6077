#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace quendrix::engine {

struct RaycastHit {
    Collider* collider = nullptr;
    /// On the collider's surface.
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the centre of the sphere, went.
    float distance = 0;
};

/// The world's settings, which start as in project/physics, and the questions that can be put to it.
///
/// Queries see every enabled collider of the mask, triggers included, where its object is at this moment. A cast
/// ignores the colliders that it starts in. Its direction may have any length; with none, it hits nothing.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    static Vec3 Gravity();

    /// Both hold from the next step, also for what touches already, which then gets its exit. An ignored pair stays so
    /// until it is undone or one of the two is destroyed.
    static void IgnoreLayerCollision(int firstLayer, int secondLayer, bool ignore = true);
    static void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);

    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                                             LayerMask mask = LayerMask::All());
    /// One hit for each collider, the nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kUnlimited,
                                              LayerMask mask = LayerMask::All());
    static std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                float maxDistance = kUnlimited, LayerMask mask = LayerMask::All());
    /// In the order in which the colliders were switched on.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask = LayerMask::All());
};

} // namespace quendrix::engine
