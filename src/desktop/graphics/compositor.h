#pragma once

#include <array>
#include <span>

#include "desktop/graphics/program.h"
#include "desktop/graphics/render_target.h"
#include "engine/render/draw_list.h"

namespace quendrix::desktop {

/// Rows of pixels, from `from` up to and not including `to`.
struct OverlayRows {
    int from = 0;
    int to = 0;

    bool Empty() const { return to <= from; }
    bool operator==(const OverlayRows&) const = default;
};

/// The rows of a picture of `pixels` that the interface's lists of the frame draw into, in even numbers so that
/// blocks of two by two pixels are never cut, with a row to spare at each side.
OverlayRows InterfaceRows(std::span<const engine::DrawList> lists, const engine::Vec2& screen,
                          const glm::ivec2& pixels);

/// How a frame's picture is put together from the layers that `Graphics` drew: a scene, smoothed or not, and the
/// interface over it, whose colours are multiplied by their alpha already; or, with no interface, one picture whole.
struct Composition {
    GLuint picture = 0;
    bool smoothed = false;
    /// The interface, or 0.
    GLuint overlay = 0;
    /// The rows of `overlay`, from the bottom, that the interface may have drawn into; the rest of it is never read.
    OverlayRows rows;
    /// The size of `picture`, in pixels.
    glm::ivec2 size{0};
};

/// Puts a composition together with the context that is current, which must outlive it.
class Compositor {
public:
    /// The ways in which a composition is put together: a picture drawn whole is copied, and a scene, smoothed or
    /// not, has the interface laid over it in the rows where it drew.
    struct Way {
        bool smoothed = false;
        bool overlaid = false;
    };
    static constexpr std::array<Way, 4> kWays{{{false, false}, {false, true}, {true, false}, {true, true}}};

    explicit Compositor(Programs& programs) : _programs(programs) {}

    /// Builds the programs that composing uses, so that they can be built on one thread and used on another.
    static void Build(Programs& programs);

    /// Into `surface`, whose size the interface must have: the rows of the interface in one draw, which samples both
    /// pictures, and those above and below them each in a draw of the picture alone. Leaves blending, depth test,
    /// culling and the scissor test off.
    void Compose(const Composition& composition, const Surface& surface);

private:
    static Program& Use(Programs& programs, bool smoothed, bool overlaid);
    /// Draws the rows of `surface`, counted from its bottom, with the overlay or without.
    void Draw(const Composition& composition, const Surface& surface, const OverlayRows& rows, bool overlaid);

    Programs& _programs;
    GlVertexArray _noVertices;
};

} // namespace quendrix::desktop
