/*
 * Collects the current frame and captures it through an owned `Graphics`.
 */
#include "desktop/window/offscreen.h"

#include "desktop/graphics/graphics.h"

namespace quendrix::desktop {

Offscreen::Offscreen() : _graphics(std::make_unique<Graphics>()) {}

// Defaulted here, where `Graphics` is complete, as `unique_ptr` needs to delete it.
Offscreen::~Offscreen() = default;

engine::Picture Offscreen::Capture() {
    return _graphics->Capture(engine::Frame::Collect());
}

} // namespace quendrix::desktop
