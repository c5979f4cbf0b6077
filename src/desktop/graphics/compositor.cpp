#include "desktop/graphics/compositor.h"

namespace quendrix::desktop {

void Compositor::Compose(const Composition& composition, const Surface& surface) {
    surface.Bind();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) {
        glDisable(capability);
    }
    glBindVertexArray(*_noVertices);
    Cover(composition.picture, composition.size, composition.smoothed);
    if (composition.overlay != 0) {
        // The same arithmetic as drawing the interface straight over the scene.
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Cover(composition.overlay, surface.size, false);
        glDisable(GL_BLEND);
    }
}

void Compositor::Build(Programs& programs) {
    for (const bool smoothed : {false, true}) {
        Use(programs, smoothed);
    }
}

Program& Compositor::Use(Programs& programs, bool smoothed) {
    return smoothed ? programs.Use("finish", {"SMOOTHED"}) : programs.Use("finish");
}

void Compositor::Cover(GLuint picture, const glm::ivec2& size, bool smoothed) {
    Program& program = Use(_programs, smoothed);
    program.Set("upright", 1.0F);
    program.Set("pixel", 1.0F / engine::Vec2(size));
    glBindTexture(GL_TEXTURE_2D, picture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace quendrix::desktop
