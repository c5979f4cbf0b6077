#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "desktop/window/gl_context.h"
#include "engine/core/event.h"
#include "engine/render/frame.h"
#include "engine/render/picture.h"

union SDL_Event;

namespace quendrix::engine {
class Application;
}

namespace quendrix::desktop {

class FrameSplit;
class Graphics;
class Presenter;

/// Shows the running application and feeds it the pointer and the keys. The picture stays portrait, between black
/// bars when the window is wider. It must not outlive the application.
class Window {
public:
    /// How each picture is shown. The rule: a window whose game paces itself, as the game's own does, shows `Here`,
    /// whether or not the machine keeps to the rate; only one that draws as fast as it can, as the bench's does,
    /// shows `Ahead`. A machine too slow for the rate shows each frame as soon as it is drawn, and the game's tuning
    /// lowers its quality or its rate. Drawing ahead gave such a machine no more frames: measured on four cores, a
    /// match showed 57 to 59 frames a second either way; on two, 47 and 35 drawn ahead and 48 and 44 here, with
    /// fewer late frames here.
    enum class Showing {
        /// Drawn straight into the window and swapped on this thread, by the one context that draws, with the
        /// interface laid over the scene there: a game paced to its frame rate. Nothing is drawn ahead, and `Render`
        /// returns once its picture is shown.
        Here,
        /// Handed to a presenting thread with a second context, which composes and swaps it while this thread runs
        /// the next frame: a game that draws as fast as it can, at the cost of that context, its thread and a second
        /// scene in flight.
        Ahead,
    };

    /// Without a size it takes most of the desktop's height. `icon` names a picture. Throws as `GlContext` does.
    Window(const std::string& title, const std::string& icon, const std::optional<glm::ivec2>& size,
           Showing showing = Showing::Here);
    ~Window();

    /// Runs frames at the target rate until the application, the player or a signal asks to quit.
    void Run(engine::Application& application);

    /// Hands the application what has happened since the last call.
    void DeliverEvents(engine::Application& application);
    /// Draws the application as it stands and shows it.
    void Draw();
    /// Draws the application as it stands and shows it. A window that shows `Ahead` hands the picture to its
    /// presenting thread without waiting for it to be shown: the next frame's game can run, and its scene be drawn,
    /// while the renderer fills and shows this one. The picture before is shown first, before the interface is drawn.
    void Render();
    /// The same, with what was collected of the application since the last `Render`.
    void Render(const engine::Frame& frame);
    /// Waits until the picture of the last `Render` is shown; nothing if it was shown already.
    void Present();
    /// When the last picture shown was, or the epoch of the clock if none was.
    std::chrono::steady_clock::time_point LastShown() const;
    /// The scenes drawn so far while a picture handed over before was not yet shown.
    int64_t Overlapped() const { return _overlapped; }
    /// The texture that the last picture handed over was composed from (its scene, if drawn apart from the interface),
    /// or, in a window that shows `Here`, that its scene was drawn into.
    uint32_t LastComposed() const { return _lastComposed; }
    /// The picture that `Draw` would show, drawn offscreen.
    engine::Picture Capture();
    /// While `split` is not null, the stages of each drawn frame are measured into it, at some cost to the frame.
    void SetSplit(FrameSplit* split);
    const Graphics& Drawing() const { return *_graphics; }
    /// Only for a window that shows `Ahead`.
    const Presenter& Presenting() const { return *_presenter; }
    /// Raised as each frame is drawn, with the application as that frame shows it.
    engine::Event<>& Rendering() { return _rendering; }
    /// Raised on this thread after each frame's picture has been shown, once for each, in order.
    engine::Event<>& Presented() { return _presented; }

private:
    /// Raises `Presented` for each picture shown since the last call.
    void Reap();
    /// `Render` for a window that shows `Here`.
    void RenderHere(const engine::Frame& frame);
    uint64_t Shown() const;
    void Measure();
    void Deliver(const SDL_Event& event, engine::Application& application);
    void DeliverWindowEvent(int kind, engine::Application& application);
    /// From a place in the window to screen pixels.
    engine::Vec2 ScreenPoint(int x, int y) const;

    GlContext _context;
    std::unique_ptr<Graphics> _graphics;
    /// Null for a window that shows `Here`.
    std::unique_ptr<Presenter> _presenter;
    /// The pictures shown, and when the last was, by a window that shows `Here`.
    uint64_t _shown = 0;
    std::chrono::steady_clock::time_point _lastShown;
    /// The pictures shown so far that `Presented` was raised for.
    uint64_t _reaped = 0;
    int64_t _overlapped = 0;
    /// The scenes drawn in a row while no picture handed over was unshown.
    int _drawnAfterShown = 0;
    uint32_t _lastComposed = 0;
    /// The width of each bar, and the size of the whole window, in pixels.
    int _bar = 0;
    glm::ivec2 _pixels{0};
    float _pixelsPerUnit = 1;
    std::optional<bool> _verticalSync;
    /// The quality that what was built so far draws with.
    int _quality = 0;
    /// The next of the ways of drawing that are warmed during the menu, or -1 once all are.
    int _warmUpStep = 0;
    FrameSplit* _split = nullptr;
    engine::Event<> _rendering;
    engine::Event<> _presented;
};

} // namespace quendrix::desktop
