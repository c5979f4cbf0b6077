/*
 * Works out what a camera can see and files what it draws. Viewpoint derives its six planes from
 * the clip matrix once, for Sees to test boxes against. View appends items to its lists, so Sort
 * belongs after the last Add.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace quendrix::engine {

Viewpoint::Viewpoint(const Vec3& position, const Quat& rotation, float fieldOfView, float near, float far,
                     const Vec2& pixels)
    : _position(position), _rotation(rotation), _pixels(glm::max(pixels, Vec2(1))) {
    const float angle = glm::radians(Clamp(fieldOfView, 1.0F, 179.0F));
    _worldToClip = glm::perspectiveLH_NO(angle, _pixels.x / _pixels.y, near, far) *
                   glm::inverse(Compose(position, rotation, Vec3(1)));
    // At 90 degrees and 1000 pixels of height this is 2 * 1 / 1000, or 0.002 units per pixel at
    // distance 1.
    _pixelSlope = 2 * std::tan(angle / 2) / _pixels.y;
    const Mat4 rows = glm::transpose(_worldToClip);
    // Clip space keeps -w <= x <= w, so w + x and w - x must both be at least 0; y and z work
    // alike.
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the box corner that lies furthest along the plane's normal.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

void View::Add(const DrawItem& item) {
    const bool solid = item.material->blend == BlendMode::Opaque && item.material->color.a * item.tint.a >= 1;
    (solid ? opaque : blended).push_back(item);
}

void View::Add(Geometry geometry, const Material& material) {
    const Bounds bounds = geometry.Extent();
    if (geometry.indices.empty() || !eye.Sees(bounds)) {
        return;
    }
    meshes.push_back(std::make_shared<Mesh>(std::move(geometry)));
    // The item holds a bare pointer; meshes keeps the mesh alive.
    Add({.mesh = meshes.back().get(), .material = &material, .distance = eye.DistanceTo(bounds)});
}

Bounds View::ShadowOf(const Bounds& bounds) const {
    const Vec3 slant = WithY(sunDirection / -sunDirection.y, 0);
    // For sunlight along (1, -2, 0) the slant is 0.5 in x, so a box from y = 2 to 4 has its shadow
    // shifted by 1 to 2.
    const Vec3 least = slant * std::max(bounds.min.y, 0.0F);
    const Vec3 most = slant * bounds.max.y;
    return {WithY(bounds.min, 0) + glm::min(least, most), WithY(bounds.max, 0) + glm::max(least, most)};
}

void View::Sort() {
    std::ranges::stable_sort(opaque, std::less{}, &DrawItem::distance);
    std::ranges::stable_sort(blended, std::greater{}, &DrawItem::distance);
}

} // namespace quendrix::engine
