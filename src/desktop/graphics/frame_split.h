#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quendrix::desktop {

/// Where the time of drawn frames goes, stage by stage, with the draw calls and triangles sent in each; for the
/// bench. The software renderer shades vertices and sorts triangles into tiles inside each draw call, on the calling
/// thread, and fills the tiles on its other threads only when the picture is flushed. So the time of a stage's calls
/// is its geometry, and a stage that fills pixels ends by waiting for the device, which a frame that is not measured
/// never does.
class FrameSplit {
public:
    struct Stage {
        double milliseconds = 0;
        int64_t draws = 0;
        int64_t triangles = 0;
    };

    /// Starts the clock of a frame.
    void Begin();
    /// Gives the time since the last mark to `stage`, having waited for the device first when `waits`.
    void Mark(std::string_view stage, bool waits = false);
    void Count(std::string_view stage, int64_t triangles);
    /// Counts the frame as measured.
    void End() { ++_frames; }

    int Frames() const { return _frames; }
    /// In the order in which a frame first reached them.
    const std::vector<std::pair<std::string, Stage>>& Stages() const { return _stages; }

private:
    Stage& At(std::string_view stage);

    std::chrono::steady_clock::time_point _last;
    std::vector<std::pair<std::string, Stage>> _stages;
    int _frames = 0;
};

} // namespace quendrix::desktop
