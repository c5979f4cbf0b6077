#include "desktop/window/gl_context.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "desktop/graphics/heap_blocks.h"
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>

/// Keeps drivers loaded: once one is gone, all that its variables held looks leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

/// The leak checker's record of each thread's dynamic thread-local blocks can go stale once the software renderer has
/// drawn, and reading it at exit then crashes the checker itself, now and then. Leaks are still found without it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
#include <malloc.h>

namespace quendrix::desktop {
namespace {

/// Drivers never free what they set up while they load. For as long as one of these lives, that is not called a leak.
#if __has_feature(address_sanitizer)
using LoadingDrivers = __lsan::ScopedDisabler;
#else
struct LoadingDrivers {};
#endif

/// A software renderer takes and frees megabytes in every frame. Handing them back to the system each time would
/// cost more than the drawing does.
void KeepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kBlocksKeptInTheHeap));
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

/// With no display, SDL quietly settles for a driver that shows nothing. That is fine only if it was asked for.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") == nullptr && (driver == "offscreen" || driver == "dummy");
}

} // namespace

GlContext::Video::Video(bool offscreen) {
    [[maybe_unused]] const LoadingDrivers loading;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    // Only a window that is shown reads the quit event into which SDL turns an interrupt or a termination.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (!offscreen && FellBackToNoDisplay())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session.");
    }
}

GlContext::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlContext::GlContext(const char* title, const glm::ivec2& size, bool showing)
    : _video(false),
      _window(nullptr, SDL_DestroyWindow),
      _scrap(nullptr, SDL_DestroyWindow),
      _showing(nullptr, SDL_GL_DeleteContext),
      _context(nullptr, SDL_GL_DeleteContext) {
    Open(title, size, showing);
}

GlContext::GlContext()
    : _video(true),
      _window(nullptr, SDL_DestroyWindow),
      _scrap(nullptr, SDL_DestroyWindow),
      _showing(nullptr, SDL_GL_DeleteContext),
      _context(nullptr, SDL_GL_DeleteContext) {
    Open("", {16, 16}, false);
}

void GlContext::Open(const char* title, const glm::ivec2& size, bool showing) {
    [[maybe_unused]] const LoadingDrivers loading;
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Scenes are drawn into targets of their own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (showing && _window) {
        // The context that draws is made second, sharing the first one's objects, and stays current on its own
        // window, which is never shown.
        _showing.reset(SDL_GL_CreateContext(_window.get()));
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        _scrap.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (_showing && _scrap) {
            _context.reset(SDL_GL_CreateContext(_scrap.get()));
        }
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    } else if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        throw std::runtime_error(fmt::format(
            "The game needs OpenGL ES 3.1, which the graphics driver does not offer ({}).", SDL_GetError()));
    }
}

} // namespace quendrix::desktop
