/*
 * Converts vectors, rotations and poses between the engine's math types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

/// Only the files of this folder may see Bullet.
namespace quendrix::engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    // The engine's quaternion is built with w first and Bullet's with w last, so the order differs
    // between the two directions.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace quendrix::engine
