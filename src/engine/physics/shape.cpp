/*
 * Measures how far two solids are apart and when a moving one will strike another. A rounded shape
 * is handled as its bare segment, with the radius taken off the distance afterwards, so the tests
 * come down to a point or segment against a box, two segments, or two boxes. Results share one
 * convention, the normal pointing out of the second shape towards the first, and tests made with
 * the arguments swapped are turned back to it. The sweep repeats the distance test along the path.
 */
#include "engine/physics/shape.h"

#include <limits>

namespace quendrix::engine {
namespace {

constexpr float kTiny = 1e-10F;
constexpr float kTouching = 1e-4F;
constexpr int kBisections = 14;
constexpr int kMaxAdvances = 32;

// The segment runs from center - half to center + half, hence the range -1 to 1. With center 0,
// half (0, 1, 0) and point (3, 5, 0), along is 5, is clamped to 1 and gives the end (0, 1, 0).
Vec3 NearestOnSegment(const Shape& rounded, const Vec3& point) {
    const float lengthSquared = SqrMagnitude(rounded.half);
    // A sphere has no segment length to divide by.
    if (lengthSquared < kTiny) {
        return rounded.center;
    }
    const float along = glm::dot(point - rounded.center, rounded.half) / lengthSquared;
    return rounded.center + rounded.half * Clamp(along, -1.0F, 1.0F);
}

Separation SeparateFromRounded(const Vec3& point, const Shape& rounded) {
    const Vec3 core = NearestOnSegment(rounded, point);
    const float length = glm::length(point - core);
    // On the core itself any way out will do, and sideways does not stack upright capsules.
    const Vec3 normal = length > kTouching ? (point - core) / length : kRight;
    return {length - rounded.radius, normal, core + normal * rounded.radius};
}

Separation SeparateFromBox(const Vec3& point, const Shape& box) {
    // A vector on the left multiplies by the transpose, which for unit axes is the inverse: from
    // world into box axes.
    const Vec3 local = (point - box.center) * box.axes;
    const Vec3 outside = local - glm::clamp(local, -box.half, box.half);
    const float distance = glm::length(outside);
    if (distance > 0) {
        const Vec3 normal = box.axes * (outside / distance);
        return {distance, normal, point - normal * distance};
    }
    // Inside the box, the way out is through the nearest face. With half (1, 1, 1) and local (0.2,
    // 0.9, 0) the depths are (0.8, 0.1, 1), so the normal is +y and the distance -0.1. Ties prefer
    // y, then x.
    const Vec3 depth = box.half - glm::abs(local);
    const int face = depth.y <= depth.x && depth.y <= depth.z ? 1 : (depth.x <= depth.z ? 0 : 2);
    const Vec3 normal = box.axes[face] * (local[face] < 0 ? -1.0F : 1.0F);
    return {-depth[face], normal, point + normal * depth[face]};
}

/// The point of the first segment that is nearest to the second.
Vec3 NearestBetweenSegments(const Shape& first, const Shape& second) {
    const Vec3 offset = second.center - first.center;
    const float a = SqrMagnitude(first.half);
    const float b = glm::dot(first.half, second.half);
    const float c = SqrMagnitude(second.half);
    const float determinant = a * c - b * b;
    Vec3 guess = first.center;
    // The determinant vanishes for parallel segments and for spheres. The centre then serves as
    // the guess, and the two clamped projections below find the ends.
    if (determinant > 1e-5F * a * c) {
        const float along = (glm::dot(offset, first.half) * c - glm::dot(offset, second.half) * b) / determinant;
        guess += first.half * Clamp(along, -1.0F, 1.0F);
    }
    return NearestOnSegment(first, NearestOnSegment(second, guess));
}

/// The distance to a box is convex along a segment, so its least value is where its slope changes sign.
Separation SeparateSegmentFromBox(const Shape& rounded, const Shape& box) {
    const auto at = [&](float along) { return SeparateFromBox(rounded.center + rounded.half * along, box); };
    const auto slope = [&](const Separation& separation) { return glm::dot(separation.normal, rounded.half); };
    if (Separation start = at(-1); slope(start) >= 0) {
        return start;
    }
    Separation nearest = at(1);
    if (slope(nearest) <= 0) {
        return nearest;
    }
    float along = 0;
    float stride = 0.5F;
    // Each step goes towards the falling side. The last sample is within 1/8192 of half the
    // segment's length from the least value.
    for (int i = 0; i < kBisections; ++i, stride /= 2) {
        nearest = at(along);
        along += slope(nearest) > 0 ? -stride : stride;
    }
    return nearest;
}

// Tries the face axes of both boxes and the cross products of their edges. A positive widest gap
// proves them apart; if all are negative, the widest is the shallowest way out. Cubes of size 1
// with centres 1.2 apart along x give 1.2 - 0.5 - 0.5 = 0.2.
Separation SeparateBoxes(const Shape& first, const Shape& second) {
    const Vec3 offset = first.center - second.center;
    Separation widest{.distance = -std::numeric_limits<float>::infinity()};
    const auto tryAxis = [&](const Vec3& axis) {
        const float along = glm::dot(offset, axis);
        const float gap = std::abs(along) - glm::dot(glm::abs(axis * first.axes), first.half) -
                          glm::dot(glm::abs(axis * second.axes), second.half);
        if (gap > widest.distance) {
            widest = {gap, along < 0 ? -axis : axis};
        }
    };
    for (int i = 0; i < 3; ++i) {
        tryAxis(first.axes[i]);
        tryAxis(second.axes[i]);
        for (int j = 0; j < 3; ++j) {
            // Nearly parallel edges give no usable direction, and the face axes cover that case.
            if (const Vec3 across = glm::cross(first.axes[i], second.axes[j]); SqrMagnitude(across) > 1e-4F) {
                tryAxis(glm::normalize(across));
            }
        }
    }
    widest.point = SeparateFromBox(first.center, second).point;
    return widest;
}

// Swaps the roles of the two shapes, so the point has to cross the gap to the other surface.
Separation Reversed(const Separation& separation) {
    return {separation.distance, -separation.normal, separation.point + separation.normal * separation.distance};
}

} // namespace

Shape Shape::Moved(const Vec3& offset) const {
    Shape moved = *this;
    moved.center += offset;
    return moved;
}

Bounds Shape::WorldBounds() const {
    const Vec3 extents = isBox ? glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z
                               : glm::abs(half) + radius;
    return {center - extents, center + extents};
}

float Shape::InnerRadius() const {
    return isBox ? std::min({half.x, half.y, half.z}) : radius;
}

float Shape::Volume() const {
    return isBox ? 8 * half.x * half.y * half.z : kPi * radius * radius * (radius * 4 / 3 + 2 * glm::length(half));
}

Separation Separate(const Vec3& point, const Shape& shape) {
    return shape.isBox ? SeparateFromBox(point, shape) : SeparateFromRounded(point, shape);
}

Separation Separate(const Shape& first, const Shape& second) {
    if (first.isBox) {
        return second.isBox ? SeparateBoxes(first, second) : Reversed(Separate(second, first));
    }
    // The first shape is only its segment here. Its radius shortens the distance but leaves the
    // normal and the point on the second shape as they are.
    Separation separation = second.isBox ? SeparateSegmentFromBox(first, second)
                                         : SeparateFromRounded(NearestBetweenSegments(first, second), second);
    separation.distance -= first.radius;
    return separation;
}

std::optional<Impact> Sweep(const Shape& moving, const Vec3& travel, const Shape& target, float clearance) {
    // Convex shapes cannot touch before they reach the plane that separates them, so advance from plane to plane.
    float fraction = 0;
    for (int i = 0; i < kMaxAdvances; ++i) {
        const Separation separation = Separate(moving.Moved(travel * fraction), target);
        const float gap = separation.distance - clearance;
        if (gap < kTouching) {
            return Impact{fraction, separation};
        }
        const float closing = -glm::dot(travel, separation.normal);
        // Also ends the loop when the shapes do not approach, so the division below has a positive
        // divisor. With a gap of 4.5 and a travel of 10 straight at a wall, the first advance goes
        // to 0.45.
        if (gap > closing * (1 - fraction)) {
            break;
        }
        fraction += gap / closing;
    }
    return std::nullopt;
}

} // namespace quendrix::engine
