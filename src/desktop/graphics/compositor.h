#pragma once

#include <vector>

#include "desktop/graphics/program.h"
#include "desktop/graphics/render_target.h"
#include "engine/render/draw_list.h"

namespace quendrix::desktop {

/// How a frame's picture is put together from the layers that `Graphics` drew: a scene, smoothed or not, and the
/// interface over it, whose colours are multiplied by their alpha already; or, with no interface, one picture whole.
struct Composition {
    GLuint picture = 0;
    bool smoothed = false;
    /// The interface, or 0.
    GLuint overlay = 0;
    /// Where the interface drew, in its pixels from the bottom left, as corners: low x, low y, high x, high y.
    /// Elsewhere it is clear.
    std::vector<glm::ivec4> drawn;
    /// The size of `picture`, in pixels.
    glm::ivec2 size{0};
};

/// Bands of the screen, in pixels, that hold every triangle of the interface's lists: no more than a few, since
/// each costs a draw, and they may cover more than was drawn.
std::vector<glm::ivec4> InterfaceBands(const std::vector<engine::DrawList>& lists, const glm::ivec2& size);

/// Puts a composition together with the context that is current, which must outlive it.
class Compositor {
public:
    explicit Compositor(Programs& programs) : _programs(programs) {}

    /// Builds the programs that composing uses, so that they can be built on one thread and used on another.
    static void Build(Programs& programs);

    /// Into `surface`, whose size the interface must have, in one draw, which samples both pictures. Leaves
    /// blending, depth test and culling off.
    void Compose(const Composition& composition, const Surface& surface);

private:
    static Program& Use(Programs& programs, bool smoothed, bool overlaid);

    Programs& _programs;
    GlVertexArray _noVertices;
};

} // namespace quendrix::desktop
