/*
 * Makes the textures and renderbuffers that views are drawn into, and gives the result back as one
 * plain texture. Drawing goes to the surface from `SceneTarget::Whole`, and `Resolve` must follow
 * it before the texture is read, since samples reach the texture only there. Constructors, `Flip`
 * and `Resolve` can change the bound framebuffer, so bind a `Surface` again before drawing.
 */
#include "desktop/graphics/render_target.h"

#include "desktop/graphics/resources.h"

namespace quendrix::desktop {
namespace {

constexpr int kSamples = 4;

void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, const glm::ivec2& size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, *buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *buffer);
}

} // namespace

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
}

ColorTarget::ColorTarget(const glm::ivec2& size) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, *_texture);
    AllocateDrawnTexture(size);
    glBindFramebuffer(GL_FRAMEBUFFER, *_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *_texture, 0);
}

SceneTarget::SceneTarget(const glm::ivec2& size, bool multisampled) : _colors{std::make_unique<ColorTarget>(size)} {
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, *_samples.emplace().framebuffer);
        Attach(_samples->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    }
    // Goes to the framebuffer bound last: that of the samples, or else the one `ColorTarget` left
    // bound. Its sample count must match the colour's, or the framebuffer is incomplete.
    Attach(_depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, multisampled ? kSamples : 0);
}

bool SceneTarget::Fits(const glm::ivec2& size, bool multisampled) const {
    return Whole().size == size && _samples.has_value() == multisampled;
}

void SceneTarget::Flip() {
    _drawn = 1 - _drawn;
    if (!_colors[_drawn]) {
        _colors[_drawn] = std::make_unique<ColorTarget>(_colors[1 - _drawn]->Whole().size);
        // The new texture's framebuffer is still bound here and lacks the shared depth. With
        // samples, it only receives the copy in `Resolve` and needs none.
        if (!_samples) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *_depth);
        }
    }
}

Surface SceneTarget::Whole() const {
    Surface surface = Color().Whole();
    if (_samples) {
        surface.framebuffer = *_samples->framebuffer;
    }
    return surface;
}

GLuint SceneTarget::Resolve() const {
    if (_samples) {
        const glm::ivec2 size = Whole().size;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, *_samples->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Color().Whole().framebuffer);
        // Averages the samples into the texture; OpenGL ES requires both rectangles to be the same
        // for this.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return Color().Texture();
}

} // namespace quendrix::desktop
