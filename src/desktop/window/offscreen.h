#pragma once

#include <memory>

#include "desktop/window/gl_context.h"
#include "engine/render/picture.h"

namespace quendrix::desktop {

class Graphics;

/// Draws the running application with no window and no display, for tests and tools. It must not outlive the
/// application. `Screen::SetDisplay` sets the size of its pictures.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    /// The scene and the interface as they stand.
    engine::Picture Capture();

private:
    GlContext _context;
    std::unique_ptr<Graphics> _graphics;
};

} // namespace quendrix::desktop
