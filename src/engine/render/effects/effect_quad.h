#pragma once

#include "engine/render/mesh.h"

namespace quendrix::engine {

/// Which way a flat picture in the scene turns its face: to the camera, to the sky, or along its object's z axis.
enum class Facing { Camera, Up, Object };

/// The rotation whose x and y axes lie in the picture.
inline Quat PicturePlane(Facing facing, const Quat& camera, const Quat& object) {
    if (facing == Facing::Up) {
        return LookRotation(-kUp, kForward);
    }
    return facing == Facing::Camera ? camera : object;
}

/// `right` and `up` reach from the centre to the edges.
inline void AddEffectQuad(Geometry& geometry, const Vec3& center, const Vec3& right, const Vec3& up,
                          const Color& color) {
    const auto first = static_cast<uint32_t>(geometry.vertices.size());
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        geometry.Add({center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), kUp, uv, color});
    }
    geometry.indices.insert(geometry.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace quendrix::engine
