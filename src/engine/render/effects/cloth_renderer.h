#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace quendrix::engine {

class Cloth;

/// Draws the cloth of its object, from both sides. The texture repeats `tiling` times for each unit of cloth.
class ClothRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override { _material.Describe(fields); }
    void Submit(View& view) const override;

private:
    void OnCreate() override;

    Material _material{.blend = BlendMode::Alpha, .twoSided = true};
    Ref<Cloth> _cloth;
};

} // namespace quendrix::engine
