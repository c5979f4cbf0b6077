#pragma once

#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace quendrix::engine {

/// For a routine that plays tweens one after another. The wait also ends when the tween is killed.
inline Wait WaitForTween(Tween tween) {
    return WaitUntil([tween = std::move(tween)] { return !tween.IsActive(); });
}

} // namespace quendrix::engine
