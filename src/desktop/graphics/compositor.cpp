#include "desktop/graphics/compositor.h"

#include <algorithm>

namespace quendrix::desktop {

bool DrawsInterface(std::span<const engine::DrawList> lists) {
    return std::ranges::any_of(lists,
                               [](const engine::DrawList& list) { return !list.world && !list.Indices().empty(); });
}

void Compositor::Compose(const Composition& composition, const Surface& surface) {
    surface.Bind();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) {
        glDisable(capability);
    }
    glBindVertexArray(*_noVertices);
    const bool overlaid = composition.overlay != 0;
    Program& program = Use(_programs, composition.smoothed, overlaid);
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
    if (overlaid) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
    }
}

void Compositor::Build(Programs& programs) {
    for (const Way& way : kWays) {
        Use(programs, way.smoothed, way.overlaid);
    }
}

Program& Compositor::Use(Programs& programs, bool smoothed, bool overlaid) {
    std::vector<std::string> keywords;
    if (smoothed) {
        keywords.emplace_back("SMOOTHED");
    }
    if (overlaid) {
        keywords.emplace_back("OVERLAID");
    }
    return programs.Use("finish", keywords);
}

} // namespace quendrix::desktop
