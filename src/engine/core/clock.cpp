#include "engine/core/clock.h"

#include <ctime>

namespace quendrix::engine {

std::chrono::nanoseconds SystemClock::Elapsed() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void VirtualClock::Advance(double seconds) {
    // Rounded up, so that sixty steps of 1/60 s are never short of a second.
    _elapsed += std::chrono::ceil<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

} // namespace quendrix::engine
