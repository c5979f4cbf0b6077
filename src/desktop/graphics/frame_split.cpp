/*
 * Shares out the time of a frame by one running clock: `Begin` sets it, and each `Mark` adds what
 * has passed since to its stage and sets it again. Stages keep adding up from frame to frame.
 */
#include "desktop/graphics/frame_split.h"

#include <algorithm>

#include <GLES3/gl31.h>

namespace quendrix::desktop {

void FrameSplit::Begin() {
    glFinish();
    _last = std::chrono::steady_clock::now();
}

void FrameSplit::Mark(std::string_view stage, bool waits) {
    if (waits) {
        glFinish();
    }
    const auto now = std::chrono::steady_clock::now();
    At(stage).milliseconds += std::chrono::duration<double, std::milli>(now - _last).count();
    _last = now;
}

void FrameSplit::Count(std::string_view stage, int64_t triangles) {
    Stage& counted = At(stage);
    ++counted.draws;
    counted.triangles += triangles;
}

// Adding a stage may move the others, so a reference from here holds only until the next new name.
FrameSplit::Stage& FrameSplit::At(std::string_view stage) {
    const auto found = std::ranges::find(_stages, stage, &std::pair<std::string, Stage>::first);
    return found != _stages.end() ? found->second : _stages.emplace_back(stage, Stage{}).second;
}

} // namespace quendrix::desktop
