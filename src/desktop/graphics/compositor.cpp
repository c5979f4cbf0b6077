/*
 * Lays a scene's picture and the interface over a surface with one triangle, reading the picture
 * from texture unit 0 and the interface from unit 1. `Build`, `Built` and `Compose` name the
 * program through `KeywordsOf`, so a way built ahead asks for the same keywords as the draw that
 * uses it. A new keyword therefore belongs there.
 */
#include "desktop/graphics/compositor.h"

namespace quendrix::desktop {

void Compositor::Compose(const Composition& composition, const Surface& surface) {
    surface.Bind();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) {
        glDisable(capability);
    }
    glBindVertexArray(*_noVertices);
    const bool overlaid = composition.overlay != 0;
    Program& program = _programs.Use("finish", KeywordsOf({composition.smoothed, overlaid}));
    program.Set("upright", 1.0F);
    program.Set("pixel", 1.0F / engine::Vec2(composition.size));
    if (overlaid) {
        program.Set("overlay", 1);
        program.Set("origin", engine::Vec2(surface.origin));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, composition.overlay);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, composition.picture);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Unit 0 is made active again because other binds, such as the one in `Graphics::Finish`, name
    // no unit and count on it.
    if (overlaid) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
    }
}

void Compositor::Build(Programs& programs, std::span<const Way> ways) {
    for (const Way& way : ways) {
        programs.Use("finish", KeywordsOf(way));
    }
}

bool Compositor::Built(const Programs& programs, const Way& way) {
    return programs.Has("finish", KeywordsOf(way));
}

std::vector<std::string> Compositor::KeywordsOf(const Way& way) {
    std::vector<std::string> keywords;
    if (way.smoothed) {
        keywords.emplace_back("SMOOTHED");
    }
    if (way.overlaid) {
        keywords.emplace_back("OVERLAID");
    }
    return keywords;
}

} // namespace quendrix::desktop
