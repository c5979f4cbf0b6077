/*
 * Rebuilds the cloth's mesh in world space for each view, from whatever the Cloth component found
 * in OnCreate holds at that moment.
 */
#include "engine/render/effects/cloth_renderer.h"

#include "engine/physics/cloth.h"
#include "engine/render/view.h"

namespace quendrix::engine {

void ClothRenderer::OnCreate() {
    _cloth = GetComponent<Cloth>();
}

void ClothRenderer::Submit(View& view) const {
    if (!_cloth || _cloth->Vertices().empty()) {
        return;
    }
    const Mat4 toWorld = GetObject().DrawnMatrix();
    Geometry geometry;
    for (std::size_t i = 0; i < _cloth->Vertices().size(); ++i) {
        geometry.Add({.position = toWorld * Vec4(_cloth->Vertices()[i], 1), .uv = _cloth->SheetCoordinates()[i]});
    }
    // The extent needs positions only, so triangles and normals are left until the eye is known to
    // see the cloth.
    if (view.eye.Sees(geometry.Extent())) {
        geometry.indices.assign(_cloth->Triangles().begin(), _cloth->Triangles().end());
        geometry.SmoothNormals();
        view.Add(std::move(geometry), _material);
    }
}

} // namespace quendrix::engine
