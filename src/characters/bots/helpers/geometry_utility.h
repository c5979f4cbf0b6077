#pragma once

#include <optional>

#include "engine/core/math.h"

namespace quendrix::characters {

class GeometryUtility {
public:
    /// The points p for which `normal . p + distance` is 0. The normal has unit length.
    struct Plane {
        engine::Vec3 normal;
        float distance = 0;
    };

    static engine::Vec3 RandomPoint(const engine::Bounds& bounds);
    /// Where the segments p1-p2 and p3-p4 meet. Nearly parallel ones never do.
    static std::optional<engine::Vec2> LineSegmentIntersection(const engine::Vec2& p1, const engine::Vec2& p2,
                                                               const engine::Vec2& p3, const engine::Vec2& p4);
    static std::optional<engine::Vec3> LineSegmentPlaneIntersection(const engine::Vec3& from, const engine::Vec3& to,
                                                                    const Plane& plane);
};

} // namespace quendrix::characters
