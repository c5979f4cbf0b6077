/*
 * Carries one due time from call to call.
 */
#include "desktop/window/frame_pacer.h"

namespace quendrix::desktop {

FramePacer::TimePoint FramePacer::NextFrameDue(TimePoint now, int framesPerSecond) {
    using std::chrono::nanoseconds;
    const nanoseconds period = framesPerSecond > 0 ? nanoseconds(1'000'000'000 / framesPerSecond) : nanoseconds(0);
    // With a 10 ms period and 100 last due, 104 gives 110 and 125 gives 125.
    _due = std::max(_due + period, now);
    return _due;
}

} // namespace quendrix::desktop
