#pragma once

#include "engine/core/math.h"

namespace quendrix::engine {

/// Moves `current` towards `target`, about two thirds of the way in `dampSeconds` at any frame rate; 0 goes all the
/// way.
inline float Damp(float current, float target, float dampSeconds, float deltaTime) {
    return dampSeconds > 0 ? Lerp(target, current, std::exp(-deltaTime / dampSeconds)) : target;
}

/// With a damping for each axis.
inline Vec3 Damp(const Vec3& current, const Vec3& target, const Vec3& dampSeconds, float deltaTime) {
    return {Damp(current.x, target.x, dampSeconds.x, deltaTime), Damp(current.y, target.y, dampSeconds.y, deltaTime),
            Damp(current.z, target.z, dampSeconds.z, deltaTime)};
}

} // namespace quendrix::engine
