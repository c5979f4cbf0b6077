#pragma once

#include <array>
#include <memory>
#include <optional>

#include "desktop/graphics/gl_object.h"
#include "engine/core/math.h"

namespace quendrix::desktop {

/// A rectangle of a framebuffer, in pixels from its bottom left.
struct Surface {
    GLuint framebuffer = 0;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};

    void Bind() const;
};

/// A texture, with a framebuffer that draws into it.
class ColorTarget {
public:
    explicit ColorTarget(const glm::ivec2& size);

    Surface Whole() const { return {*_framebuffer, {0, 0}, _size}; }
    GLuint Texture() const { return *_texture; }

private:
    glm::ivec2 _size;
    GlTexture _texture;
    GlFramebuffer _framebuffer;
};

/// Where a view is drawn: colour, depth and stencil, with or without several samples to a pixel.
class SceneTarget {
public:
    SceneTarget(const glm::ivec2& size, bool multisampled);

    bool Fits(const glm::ivec2& size, bool multisampled) const;
    Surface Whole() const;
    /// The texture that holds what was drawn.
    GLuint Resolve() const;
    /// From now on the colour is drawn into the other of two textures, made when first needed, so that the one drawn
    /// last can still be read meanwhile. The depth is shared.
    void Flip();
    /// Lets go of the texture that is not drawn into now, which `Flip` makes again when needed.
    void LetGoOfSpare() { _colors.at(1 - _drawn).reset(); }

private:
    struct Samples {
        GlRenderbuffer color;
        GlFramebuffer framebuffer;
    };

    const ColorTarget& Color() const { return *_colors[_drawn]; }

    std::array<std::unique_ptr<ColorTarget>, 2> _colors;
    int _drawn = 0;
    GlRenderbuffer _depth;
    std::optional<Samples> _samples;
};

} // namespace quendrix::desktop
