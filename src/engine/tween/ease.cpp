/*
 * Maps progress from 0 to 1 onto an eased amount; flashes matters to Ease::Flash alone. OutBack
 * mirrors InBack through rest.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace quendrix::engine {
namespace {

/// Overshoots by a tenth.
constexpr float kBack = 1.70158F;

float InBack(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}

} // namespace

float Eased(Ease ease, float t, int flashes) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        // The formula alone would stop at 1 - 1/1024.
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(rest);
        // A triangle wave: 2 flashes rise to 1 at t = 0.5 and return to 0, 3 end on 1.
        case Ease::Flash: return 1 - std::abs(Repeat(t * static_cast<float>(flashes), 2) - 1);
    }
    return t;
}

} // namespace quendrix::engine
