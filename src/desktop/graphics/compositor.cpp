#include "desktop/graphics/compositor.h"

#include <algorithm>

namespace quendrix::desktop {
namespace {

constexpr int kMostBands = 6;

} // namespace

std::vector<glm::ivec4> InterfaceBands(const std::vector<engine::DrawList>& lists, const glm::ivec2& size) {
    std::vector<glm::ivec4> boxes;
    for (const engine::DrawList& list : lists) {
        if (list.world) {
            continue;
        }
        for (const engine::DrawBatch& batch : list.Batches()) {
            // A batch may hold pieces from all over the screen, so each triangle counts on its own.
            for (uint32_t first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
                engine::Vec2 low(std::numeric_limits<float>::max());
                engine::Vec2 high(std::numeric_limits<float>::lowest());
                for (uint32_t at = first; at < first + 3; ++at) {
                    const engine::Vec2& position = list.Vertices()[list.Indices()[at]].position;
                    low = glm::min(low, position);
                    high = glm::max(high, position);
                }
                if (batch.clip) {
                    low = glm::max(low, batch.clip->min);
                    high = glm::min(high, batch.clip->max);
                }
                const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(low)) - 1, glm::ivec2(0), size);
                const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(high)) + 1, glm::ivec2(0), size);
                if (from.x < to.x && from.y < to.y) {
                    boxes.emplace_back(from, to);
                }
            }
        }
    }
    // Bands from bottom to top, each as wide as what it holds, joined where they overlap.
    std::ranges::sort(boxes, {}, [](const glm::ivec4& box) { return box.y; });
    std::vector<glm::ivec4> bands;
    for (const glm::ivec4& box : boxes) {
        if (!bands.empty() && box.y <= bands.back().w) {
            glm::ivec4& band = bands.back();
            band = {std::min(band.x, box.x), band.y, std::max(band.z, box.z), std::max(band.w, box.w)};
        } else {
            bands.push_back(box);
        }
    }
    // Then the two with the narrowest gap between them, until few are left.
    while (bands.size() > kMostBands) {
        std::size_t closest = 0;
        for (std::size_t at = 1; at + 1 < bands.size(); ++at) {
            if (bands[at + 1].y - bands[at].w < bands[closest + 1].y - bands[closest].w) {
                closest = at;
            }
        }
        const glm::ivec4 upper = bands[closest + 1];
        glm::ivec4& band = bands[closest];
        band = {std::min(band.x, upper.x), band.y, std::max(band.z, upper.z), std::max(band.w, upper.w)};
        bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(closest) + 1);
    }
    return bands;
}

void Compositor::Compose(const Composition& composition, const Surface& surface) {
    surface.Bind();
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST}) {
        glDisable(capability);
    }
    glBindVertexArray(*_noVertices);
    const bool overlaid = composition.overlay != 0 && !composition.drawn.empty();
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
    for (const bool smoothed : {false, true}) {
        for (const bool overlaid : {false, true}) {
            Use(programs, smoothed, overlaid);
        }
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
