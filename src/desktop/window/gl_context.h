#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace quendrix::desktop {

/// A window and its OpenGL ES 3.1 context, which is current for as long as this lives. Only one may exist at a time.
/// The constructors throw, with a message fit for the player, when there is no display or no such context.
class GlContext {
public:
    /// A window on the desktop, hidden at first. The size is in the desktop's own units.
    GlContext(const char* title, const glm::ivec2& size);
    /// One that is never shown, and needs no display.
    GlContext();

    SDL_Window* Window() const { return _window.get(); }

private:
    class Video {
    public:
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Open(const char* title, const glm::ivec2& size);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace quendrix::desktop
