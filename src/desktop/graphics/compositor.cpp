#include "desktop/graphics/compositor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quendrix::desktop {

OverlayRows InterfaceRows(std::span<const engine::DrawList> lists, const engine::Vec2& screen,
                          const glm::ivec2& pixels) {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const engine::DrawList& list : lists) {
        if (!list.world && !list.Indices().empty()) {
            for (const engine::DrawVertex& vertex : list.Vertices()) {
                low = std::min(low, vertex.position.y);
                high = std::max(high, vertex.position.y);
            }
        }
    }
    if (low > high) {
        return {};
    }
    const float scale = static_cast<float>(pixels.y) / screen.y;
    const auto row = [&](float pixel) {
        return static_cast<int>(std::clamp(pixel, 0.0F, static_cast<float>(pixels.y)));
    };
    const int from = row(std::floor(low * scale) - 1) & ~1;
    const int to = std::min(pixels.y, (row(std::ceil(high * scale) + 1) + 1) & ~1);
    return {from, std::max(from, to)};
}

void Compositor::Compose(const Composition& composition, const Surface& surface) {
    surface.Bind();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) {
        glDisable(capability);
    }
    glBindVertexArray(*_noVertices);
    const int height = surface.size.y;
    const OverlayRows rows = composition.overlay != 0 ? composition.rows : OverlayRows{};
    if (rows.Empty() || (rows.from <= 0 && rows.to >= height)) {
        Draw(composition, surface, {0, height}, !rows.Empty());
        return;
    }
    // Most frames of play draw only a strip of interface. Laying the overlay over the rest would cost each of its
    // pixels a read of a clear picture.
    glEnable(GL_SCISSOR_TEST);
    Draw(composition, surface, {0, rows.from}, false);
    Draw(composition, surface, rows, true);
    Draw(composition, surface, {rows.to, height}, false);
    glDisable(GL_SCISSOR_TEST);
}

void Compositor::Draw(const Composition& composition, const Surface& surface, const OverlayRows& rows, bool overlaid) {
    if (rows.Empty()) {
        return;
    }
    glScissor(surface.origin.x, surface.origin.y + rows.from, surface.size.x, rows.to - rows.from);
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
