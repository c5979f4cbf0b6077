#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace quendrix::engine {

/// All that is to be drawn, described without a graphics device. It borrows from the scene.
struct Frame {
    /// The cameras that draw into textures, then the main camera if there is one.
    std::vector<View> views;
    /// Back to front. Those placed in the world belong to every view that shows their layer.
    std::vector<DrawList> lists;
    /// Game time, for things that move by themselves.
    float time = 0;

    /// Describes the scene as it stands, and changes nothing in it.
    static Frame Collect();
};

} // namespace quendrix::engine
