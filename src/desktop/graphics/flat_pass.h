#pragma once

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

private:
    Program& Prepare(const engine::DrawBatch& batch, float texelsPerPixel, float mostTexelsPerPixel);
    static engine::Picture White();

    Programs& _programs;
    Resources& _resources;
    /// Read in place of a picture or a mask by batches that have none, so that one program draws them all: the
    /// software renderer keeps close to a megabyte for each program. Its size is no power of two, as most pictures'
    /// is not, since the renderer builds its code for each kind apart.
    engine::Texture _white{White()};
    TriangleBuffer _triangles{2, 2, 4, 2};
};

} // namespace quendrix::desktop
