/*
 * Draws points in a box and finds where a segment crosses another segment or a plane, with an
 * empty result when the crossing lies outside a segment.
 */
#include "characters/bots/helpers/geometry_utility.h"

#include "engine/core/random.h"

namespace quendrix::characters {

using engine::Cross;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kNearlyParallel = 1e-6F;

} // namespace

Vec3 GeometryUtility::RandomPoint(const engine::Bounds& bounds) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = engine::Random().Range(bounds.min[axis], bounds.max[axis]);
    }
    return point;
}

std::optional<Vec2> GeometryUtility::LineSegmentIntersection(const Vec2& p1, const Vec2& p2, const Vec2& p3,
                                                             const Vec2& p4) {
    // Dividing by this area turns the cross products below into fractions of each segment. For
    // (0,0)-(4,0) and (1,-1)-(1,3) it is 16 and both fractions are 4/16, which puts the crossing a
    // quarter of the way up the second segment, at (1,0).
    const float area = Cross(p2 - p1, p4 - p3);
    if (std::abs(area) <= kNearlyParallel) {
        return std::nullopt;
    }
    const float alongFirst = Cross(p4 - p3, p1 - p3) / area;
    const float alongSecond = Cross(p2 - p1, p1 - p3) / area;
    if (alongFirst != engine::Clamp01(alongFirst) || alongSecond != engine::Clamp01(alongSecond)) {
        return std::nullopt;
    }
    return engine::LerpUnclamped(p3, p4, alongSecond);
}

std::optional<Vec3> GeometryUtility::LineSegmentPlaneIntersection(const Vec3& from, const Vec3& to,
                                                                  const Plane& plane) {
    const Vec3 direction = engine::Normalized(to - from);
    const float approach = glm::dot(direction, plane.normal);
    if (approach == 0) {
        return std::nullopt;
    }
    // The direction has unit length, so this is a distance from the start: negative when the plane
    // lies behind it, and too long when the plane is beyond the end.
    const float travel = glm::dot(-from - plane.distance * plane.normal, plane.normal) / approach;
    if (travel < 0 || travel > glm::distance(from, to)) {
        return std::nullopt;
    }
    return from + travel * direction;
}

} // namespace quendrix::characters
