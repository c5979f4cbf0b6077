#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace quendrix::desktop {

/// A window and an OpenGL ES 3.1 context to draw with, which is current for as long as this lives. Only one may exist
/// at a time. The constructors throw, with a message fit for the player, when there is no display or no such context.
class GlContext {
public:
    /// A window on the desktop, hidden at first. The size is in the desktop's own units. With `showing`, the context
    /// to draw with is current on a hidden window of its own, and a second context, sharing its objects, shows
    /// pictures in this one; without, the one context is current on this window and shows what it draws.
    GlContext(const char* title, const glm::ivec2& size, bool showing);
    /// One that is never shown, and needs no display, with no second context.
    GlContext();

    SDL_Window* Window() const { return _window.get(); }
    /// The context to draw with.
    void* Drawing() const { return _context.get(); }
    /// The context that shows pictures in the window, current on no thread at first, or null if there is none.
    void* Showing() const { return _showing.get(); }

private:
    class Video {
    public:
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    using WindowHandle = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;
    using ContextHandle = std::unique_ptr<void, void (*)(void*)>;

    void Open(const char* title, const glm::ivec2& size, bool showing);

    Video _video;
    WindowHandle _window;
    WindowHandle _scrap;
    ContextHandle _showing;
    ContextHandle _context;
};

} // namespace quendrix::desktop
