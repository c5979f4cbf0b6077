#pragma once

#include <array>

#include "desktop/graphics/program.h"
#include "desktop/graphics/render_target.h"
#include "engine/render/draw_list.h"

namespace quendrix::desktop {

/// How a frame's picture is put together from the layers that `Graphics` drew: a scene, smoothed or not, and the
/// interface over it, whose colours are multiplied by their alpha already; or, with no interface, one picture whole.
struct Composition {
    GLuint picture = 0;
    bool smoothed = false;
    /// The interface, clear where it drew nothing, or 0.
    GLuint overlay = 0;
    /// The size of `picture`, in pixels.
    glm::ivec2 size{0};
};

/// Puts a composition together with the context that is current, which must outlive it.
class Compositor {
public:
    /// The ways in which a composition is put together: a picture drawn whole is copied, and a scene, smoothed or
    /// not, always has the interface laid over it, even where that is clear.
    struct Way {
        bool smoothed = false;
        bool overlaid = false;
    };
    static constexpr std::array<Way, 3> kWays{{{false, false}, {false, true}, {true, true}}};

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
