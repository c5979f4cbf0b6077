#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed with y up: a positive yaw turns +z towards +x. Angles are in degrees.
namespace quendrix::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Unlike std::clamp this is defined when the limits cross, as tuned values can: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0F, 1.0F);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0F : Clamp01((value - from) / (to - from));
}

/// Drops the fraction. Saturates where a cast would be undefined, and gives 0 for NaN.
int TruncateToInt(double value);
/// Rounds halves to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampMagnitude(const glm::vec<N, float>& vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

template <glm::length_t N>
float SqrMagnitude(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

/// The z of the cross product of two plane vectors: twice the signed area of the triangle that they span.
constexpr float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

constexpr Vec3 WithY(const Vec3& vector, float y) {
    return {vector.x, y, vector.z};
}

/// 0..180; 0 when either vector is zero.
float Angle(const Vec3& from, const Vec3& to);
/// -180..180, positive for a positive turn about `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
float Angle(const Quat& from, const Quat& to);

Quat AngleAxis(float degrees, const Vec3& axis);
/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(const Vec3& degrees);
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
/// Turns +z onto `forward`, keeping +y as near to `up` as it can. No rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Both take the short way round and clamp `t` to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Scales, then rotates, then translates.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(const Vec3& center, const Vec3& size) { return {center - size / 2.0F, center + size / 2.0F}; }

    Vec3 Center() const { return (min + max) / 2.0F; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0F; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
    void Encapsulate(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

/// A rectangle along the axes; y grows upward.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) / 2.0F; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(const Vec2& point) const { return glm::clamp(point, min, max) == point; }
    bool operator==(const Rect&) const = default;
};

} // namespace quendrix::engine
