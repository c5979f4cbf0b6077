#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "desktop/graphics/program.h"
#include "desktop/graphics/render_target.h"
#include "desktop/graphics/resources.h"
#include "engine/render/draw_list.h"

namespace quendrix::desktop {

/// Paints draw lists.
class FlatPass {
public:
    FlatPass(Programs& programs, Resources& resources) : _programs(programs), _resources(resources) {}

    /// `surface` is the one that is bound. Leaves the depth test as it finds it.
    void Draw(const engine::DrawList& list, const engine::Mat4& toClip, const Surface& surface);
    /// The indices that each draw call of the last list drew, in order.
    std::span<const uint32_t> Drawn() const { return _drawn; }

private:
    /// Batches drawn in one call.
    struct Run {
        const engine::DrawBatch* batch = nullptr;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    /// What the program in use was last given in this list.
    struct State {
        Program* program = nullptr;
        std::optional<bool> glyphs;
        std::optional<engine::Vec2> uvScale;
        std::optional<engine::DrawMask> mask;
    };

    void Prepare(const engine::DrawBatch& batch, float texelsPerPixel, float mostTexelsPerPixel,
                 const engine::Mat4& toClip, State& state);
    static engine::Picture White();

    Programs& _programs;
    Resources& _resources;
    /// Read in place of a picture or a mask by batches that have none, so that one program draws them all: the
    /// software renderer keeps close to a megabyte for each program. Its size is no power of two, as most pictures'
    /// is not, since the renderer builds its code for each kind apart.
    engine::Texture _white{White()};
    TriangleBuffer _triangles{2, 2, 4, 2};
    /// The list's indices in the order drawn; kept for the next list.
    std::vector<uint32_t> _indices;
    std::vector<uint32_t> _drawn;
    std::vector<Run> _runs;
};

} // namespace quendrix::desktop
