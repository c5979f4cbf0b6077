/*
 * Supplies rounding, angle and rotation helpers on top of glm, as functions that share no state.
 * The rounding functions all end in TruncateToInt, which handles values outside int. The rotation
 * builders rely on Normalized giving a zero vector for input without a direction, and test for
 * that instead of dividing by a tiny length.
 */
#include "engine/core/math.h"

#include <limits>

namespace quendrix::engine {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN needs its own test because it fails both comparisons in Clamp and would reach the cast.
    // The limits are exact as doubles, so 3e9 gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Repeat(float value, float length) {
    // For -30 and 360 the floor is -1, which gives 330. The clamp catches results that rounding
    // pushes just outside the range; a tiny negative value can still come out as length itself.
    return Clamp(value - std::floor(value / length) * length, 0.0F, length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 350 to 10, Repeat gives 20; from 10 to 350 it gives 340, which becomes -20. An exact
    // half turn stays +180.
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // With a negative maxDistance the first test fails even at the target, so the second prevents
    // a division by zero.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) / distance * maxDistance;
}

float Angle(const Vec3& from, const Vec3& to) {
    const float lengths = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    // Rounding can carry the cosine slightly past 1, where acos would return NaN.
    return lengths < 1e-15F ? 0 : glm::degrees(std::acos(Clamp(glm::dot(from, to) / lengths, -1.0F, 1.0F)));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Angle(const Quat& from, const Quat& to) {
    // A quaternion and its negation are the same rotation, hence abs. The dot product is the
    // cosine of half the angle: 0.7071 means 45, doubled to 90 degrees.
    const float cosine = std::abs(glm::dot(from, to));
    return cosine > 1 - 1e-6F ? 0 : glm::degrees(2 * std::acos(cosine));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4F) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    // Turns -90 into 270, but takes rounding noise such as -0.0005 to 0 rather than to almost 360.
    const auto wrap = [](float angle) { return angle < -1e-3F ? angle + 360 : std::max(angle, 0.0F); };
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when forward is parallel to up, so no roll can be derived; a zero
    // forward also lands here and ends as kNoRotation.
    if (x == Vec3(0)) {
        return FromToRotation(kForward, z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    return a == Vec3(0) || b == Vec3(0) ? kNoRotation : Quat(a, b);
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    // Negating one end leaves its rotation unchanged but makes the blend take the short way;
    // glm::slerp does this itself.
    const Quat nearest = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(LerpUnclamped(from, nearest, Clamp01(t)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace quendrix::engine
