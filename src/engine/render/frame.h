#pragma once

#include <memory>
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
    /// To be sent to the device before anything is drawn, whether drawn or not: see `SendAhead`.
    std::vector<std::shared_ptr<const Texture>> ahead;

    /// Describes the scene as it stands, and changes nothing in it. Takes the next of the pictures to send ahead.
    static Frame Collect();
    /// Has these pictures sent to the device over the frames after this one, the largest first, about `kAheadPixels`
    /// a frame: for a screen about to show, whose first frame would otherwise read them all from their files. Those
    /// that the device holds already cost nothing. Replaces what an earlier call left to send.
    static void SendAhead(std::vector<std::shared_ptr<const Texture>> textures);
    /// Whether the frames are drawn: the one before this one was collected. Not so without a window.
    static bool Drawing();
    /// Whether pictures are still to be sent ahead by the frames that are drawn.
    static bool SendingAhead();
    /// About what reading a picture of a quarter of the screen costs in a frame of a window, a few milliseconds; one
    /// larger goes by itself.
    static constexpr int64_t kAheadPixels = int64_t{1} << 18;
};

} // namespace quendrix::engine
