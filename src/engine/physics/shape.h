#pragma once

#include <optional>

#include "engine/core/math.h"

namespace quendrix::engine {

/// A convex solid in world space: a box, or all points within `radius` of a segment (a capsule, or a sphere when the
/// segment has no length). Every test on shapes is exact: none of them has a margin.
struct Shape {
    Vec3 center;
    /// A box's unit axes, as columns.
    glm::mat3 axes{1};
    /// A box's half size; for a rounded shape, the offset from the centre to one end of the segment.
    Vec3 half;
    float radius = 0;
    bool isBox = false;

    static Shape Sphere(const Vec3& center, float radius) { return {.center = center, .radius = radius}; }
    static Shape Capsule(const Vec3& from, const Vec3& to, float radius) {
        return {.center = (from + to) / 2.0F, .half = (to - from) / 2.0F, .radius = radius};
    }
    static Shape Box(const Vec3& center, const Quat& rotation, const Vec3& size) {
        return {.center = center, .axes = glm::mat3_cast(rotation), .half = size / 2.0F, .isBox = true};
    }

    Shape Moved(const Vec3& offset) const;
    Bounds WorldBounds() const;
    /// The radius of the largest sphere that fits inside.
    float InnerRadius() const;
    float Volume() const;
};

/// How two things stand to each other where they are nearest.
struct Separation {
    /// Negative when they overlap.
    float distance = 0;
    /// Out of the second towards the first.
    Vec3 normal;
    /// On the surface of the second.
    Vec3 point;
};

Separation Separate(const Vec3& point, const Shape& shape);
/// Two boxes that are apart give the widest gap along a separating axis, and only a rough point.
Separation Separate(const Shape& first, const Shape& second);

struct Impact {
    /// The share of the travel made before touching; 0 for shapes that touch from the start.
    float fraction = 0;
    Separation separation;
};

/// Moves `moving` along `travel` without turning it, until it is `clearance` from `target` (negative: that deep).
std::optional<Impact> Sweep(const Shape& moving, const Vec3& travel, const Shape& target, float clearance = 0);

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

/// The bounds of everything that `bounds` passes through along `travel`, with a margin around.
inline Bounds Swept(const Bounds& bounds, const Vec3& travel, float margin = 0) {
    return {bounds.min + glm::min(travel, Vec3(0)) - margin, bounds.max + glm::max(travel, Vec3(0)) + margin};
}

} // namespace quendrix::engine
