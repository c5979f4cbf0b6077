#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/window/gl_context.h"
#include "engine/core/event.h"
#include "engine/render/frame.h"

union SDL_Event;

namespace quendrix::engine {
class Application;
}

namespace quendrix::desktop {

class FrameSplit;
class Graphics;

/// Shows the running application and feeds it the pointer and the keys. The picture stays portrait, between black
/// bars when the window is wider. It must not outlive the application.
class Window {
public:
    /// Without a size it takes most of the desktop's height. `icon` names a picture. Throws as `GlContext` does.
    Window(const std::string& title, const std::string& icon, const std::optional<glm::ivec2>& size);
    ~Window();

    /// Runs frames at the target rate until the application, the player or a signal asks to quit.
    void Run(engine::Application& application);

    /// Hands the application what has happened since the last call.
    void DeliverEvents(engine::Application& application);
    /// Draws the application as it stands and shows it.
    void Draw();
    /// Draws the application as it stands, and hands the picture to the renderer without waiting for it: the next
    /// frame's game can run while a renderer in software fills it. Shows a picture still waiting first.
    void Render();
    /// The same, with what was collected of the application since the last `Render`.
    void Render(const engine::Frame& frame);
    /// Shows the picture of the last `Render`, once it is finished; nothing if it was shown already.
    void Present();
    /// While `split` is not null, the stages of each drawn frame are measured into it, at some cost to the frame.
    void SetSplit(FrameSplit* split);
    const Graphics& Drawing() const { return *_graphics; }
    /// Raised as each frame is drawn, with the application as that frame shows it.
    engine::Event<>& Rendering() { return _rendering; }
    /// Raised after each frame has been handed to the display.
    engine::Event<>& Presented() { return _presented; }

private:
    void Measure();
    void Deliver(const SDL_Event& event, engine::Application& application);
    void DeliverWindowEvent(int kind, engine::Application& application);
    /// From a place in the window to screen pixels.
    engine::Vec2 ScreenPoint(int x, int y) const;

    GlContext _context;
    std::unique_ptr<Graphics> _graphics;
    /// The width of each bar, in pixels.
    int _bar = 0;
    float _pixelsPerUnit = 1;
    std::optional<bool> _verticalSync;
    FrameSplit* _split = nullptr;
    /// A picture has been drawn that is not yet shown.
    bool _rendered = false;
    engine::Event<> _rendering;
    engine::Event<> _presented;
};

} // namespace quendrix::desktop
