#pragma once

#include <span>
#include <string>
#include <vector>

#include "desktop/graphics/program.h"
#include "desktop/graphics/render_target.h"

namespace quendrix::desktop {

/// How a frame's picture is put together from the layers that `Graphics` drew: a scene, smoothed or not, and the
/// interface over it, whose colours are multiplied by their alpha already; or, with no interface, one picture whole.
struct Composition {
    GLuint picture = 0;
    bool smoothed = false;
    /// The interface, or 0. It is cleared whole, so it may be read all over.
    GLuint overlay = 0;
    /// The size of `picture`, in pixels.
    glm::ivec2 size{0};
};

/// Puts a composition together with the context that is current, which must outlive it.
class Compositor {
public:
    /// A way in which a composition is put together: a picture drawn whole is copied, and a scene, smoothed or not,
    /// has the interface laid over it. Each way is a program of its own, which costs the renderer's code generator
    /// about a megabyte for each context that draws with it, so only the ways that the quality in use draws are built.
    struct Way {
        bool smoothed = false;
        bool overlaid = false;
    };

    explicit Compositor(Programs& programs) : _programs(programs) {}

    /// Builds the programs of `ways`, so that they can be built on one thread and used on another.
    static void Build(Programs& programs, std::span<const Way> ways);
    /// Whether the program of `way` has been built.
    static bool Built(const Programs& programs, const Way& way);

    /// Into `surface`, whose size the interface must have, in one draw over the whole of it, whatever rows the
    /// interface drew into. Leaves blending, depth test, culling and the scissor test off.
    ///
    /// One draw, since every draw of a composition after the first waits in the renderer for 1.5 to 4 ms, whatever
    /// its program or rows and flushed or not, while the presenting thread holds the driver and the drawing thread
    /// waits for it (see `Presenter::_driver`): laying the interface over its rows alone took three. Reading the
    /// clear rest of the interface costs the renderer's threads a read a pixel instead, and a branch on the row around
    /// that read spared none of it.
    void Compose(const Composition& composition, const Surface& surface);

private:
    static std::vector<std::string> KeywordsOf(const Way& way);

    Programs& _programs;
    GlVertexArray _noVertices;
};

} // namespace quendrix::desktop
