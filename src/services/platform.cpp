/*
 * Hands out a reference to the Platform that engine::State holds.
 */
#include "services/platform.h"

#include "engine/core/state.h"

namespace quendrix::services {

Platform& Platform::Current() {
    return engine::State<Platform>();
}

} // namespace quendrix::services
