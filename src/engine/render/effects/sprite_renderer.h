#pragma once

#include "engine/render/drawable.h"
#include "engine/render/effects/effect_quad.h"
#include "engine/render/material.h"

namespace quendrix::engine {

/// A flat, unlit picture in the scene, centred on its object.
class SpriteRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(View& view) const override;

    const Color& Tint() const { return _material.color; }
    void SetTint(const Color& tint) { _material.color = tint; }

private:
    Material _material = Material::Effect();
    Vec2 _size{1};
    Facing _facing = Facing::Camera;
};

} // namespace quendrix::engine
