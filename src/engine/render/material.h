#pragma once

#include <array>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace quendrix::engine {

enum class BlendMode { Opaque, Alpha, Additive };

/// How a surface looks. To change one that is shared, copy it.
struct Material {
    /// Multiplies the colours of the shapes and of the texture.
    Color color;
    std::shared_ptr<Texture> texture;
    /// What the texture's red, green and blue stand for, so that one pattern serves any team.
    std::array<Color, 3> palette{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vec2 tiling{1};
    /// 0..1: the strength of the sun's highlight. Any gloss costs more for each pixel, so keep large surfaces matte.
    float gloss = 0;
    /// 0..1: how far the surface shows its own colour, whatever the light.
    float glow = 0;
    BlendMode blend = BlendMode::Opaque;
    bool twoSided = false;

    /// Unlit, blended and two-sided, as sprites, particles and trails are.
    static Material Effect() { return {.glow = 1, .blend = BlendMode::Alpha, .twoSided = true}; }

    void Describe(Fields& fields);
};

/// Authored as the name of an asset, or in place.
using MaterialPtr = std::shared_ptr<const Material>;

} // namespace quendrix::engine
