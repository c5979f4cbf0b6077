/*
 * Builds a single quad anew for each view, since the plane it lies in may follow that view's eye.
 */
#include "engine/render/effects/sprite_renderer.h"

#include "engine/render/view.h"

namespace quendrix::engine {

void SpriteRenderer::Describe(Fields& fields) {
    _material.Describe(fields);
    fields.Optional("size", _size);
    fields.Optional("facing", _facing);
}

void SpriteRenderer::Submit(View& view) const {
    const Object& object = GetObject();
    const Quat plane = PicturePlane(_facing, view.eye.Rotation(), object.Rotation());
    // Halved because AddEffectQuad measures from the centre: size 1 at scale 3 gives 1.5.
    const Vec2 half = _size * Vec2(object.LossyScale()) / 2.0F;
    Geometry quad;
    AddEffectQuad(quad, object.DrawnPosition(), plane * kRight * half.x, plane * kUp * half.y, kWhite);
    view.Add(std::move(quad), _material);
}

} // namespace quendrix::engine
