#pragma once

#include <chrono>

namespace quendrix::desktop {

/// Spaces frames evenly. Each is due one period after the last was due, so oversleeping does not add up; after a
/// stall it starts afresh instead of racing to catch up.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// When the next frame is due, given that this one ended at `now`. A rate of 0 or less is no cap.
    TimePoint NextFrameDue(TimePoint now, int framesPerSecond);

private:
    TimePoint _due;
};

} // namespace quendrix::desktop
