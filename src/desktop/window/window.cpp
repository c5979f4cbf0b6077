#include "desktop/window/window.h"

#include <thread>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "desktop/graphics/frame_split.h"
#include "desktop/graphics/graphics.h"
#include "desktop/graphics/warm_up.h"
#include "desktop/window/frame_pacer.h"
#include "desktop/window/presenter.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/input/input.h"

namespace quendrix::desktop {
namespace {

using engine::Application;
using engine::Input;
using engine::Key;
using engine::Screen;

constexpr glm::ivec2 kUsualSize{540, 960};
constexpr float kUsualDpi = 96;
constexpr int kPausedWaitMilliseconds = 100;
/// The menu is up and usable well before the game has shown this many pictures.
constexpr uint64_t kShownBeforeWarmingForPlay = 90;
/// A second of frames that each waited for the picture before to be shown.
constexpr int kDrawnAfterShownBeforeLettingGo = 60;

int PortraitWidth(int height) {
    return engine::RoundToInt(static_cast<double>(height) * kUsualSize.x / kUsualSize.y);
}

void FitDesktop(SDL_Window* window) {
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) == 0) {
        const int height = room.h * 9 / 10;
        SDL_SetWindowSize(window, PortraitWidth(height), height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void SetIcon(SDL_Window* window, const std::string& name) {
    if (const auto picture = engine::Texture::Find(name)) {
        SDL_Surface* icon = IMG_Load(picture->File().c_str());
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

float DpiOf(SDL_Window* window, float pixelsPerUnit) {
    float dpi = 0;
    // Projectors and virtual displays report sizes that cannot be true.
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, nullptr, &dpi) == 0;
    return known && dpi >= 50 && dpi <= 700 ? dpi : kUsualDpi * pixelsPerUnit;
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_BACKSPACE) {
        return Key::Backspace;
    }
    switch (event.repeat == 0 ? event.keysym.sym : SDLK_UNKNOWN) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_a: return Key::A;
        default: return std::nullopt;
    }
}

} // namespace

Window::Window(const std::string& title, const std::string& icon, const std::optional<glm::ivec2>& size,
               Showing showing)
    : _context(title.c_str(), size.value_or(kUsualSize), showing == Showing::Ahead),
      _graphics(std::make_unique<Graphics>(showing == Showing::Ahead)) {
    SDL_Window* window = _context.Window();
    if (!size) {
        FitDesktop(window);
    }
    SDL_SetWindowMinimumSize(window, kUsualSize.x / 4, kUsualSize.y / 4);
    SetIcon(window, icon);
    Measure();
    _graphics->Build();
    if (showing == Showing::Ahead) {
        _presenter = std::make_unique<Presenter>(window, _context.Showing(), _graphics->Shaders(), _graphics->Ways());
        // The presenting thread composes the picture before while the scene is drawn.
        _graphics->SetBetweenDraws([this] { _presenter->LetIn(); });
    }
    WarmUp(*_graphics);
    _quality = Screen::QualityLevel();
    SDL_ShowWindow(window);
}

Window::~Window() {
    _graphics->SetBetweenDraws({});
    // The presenting thread may still read the pictures that the drawing holds.
    _presenter.reset();
}

void Window::Run(Application& application) {
    FramePacer pacer;
    for (DeliverEvents(application); !Application::QuitRequested(); DeliverEvents(application)) {
        if (Application::IsPaused()) {
            engine::Guarded([&] { Present(); });
            SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
            continue;
        }
        application.RunFrame();
        // The picture before this one was filled and shown meanwhile, and what this one shows was collected.
        engine::Guarded([&] { Render(engine::Frame::Collect()); });
        // A window that shows `Here` has shown the picture already. In one that shows `Ahead`, a frame that is not
        // due at once shows its picture before the wait, and one that is due at once leaves it to the presenting
        // thread and runs the next frame's game while the picture is filled and shown.
        const auto now = std::chrono::steady_clock::now();
        const auto due = pacer.NextFrameDue(now, engine::Time::TargetFrameRate());
        if (due > now) {
            engine::Guarded([&] { Present(); });
            std::this_thread::sleep_until(due);
        }
    }
    engine::Guarded([&] { Present(); });
}

void Window::DeliverEvents(Application& application) {
    // An input method may swallow keys and show itself, so it is on only while there is something to type into.
    if (Input::IsTyping() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (Input::IsTyping() ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Deliver(event, application);
    }
}

void Window::Draw() {
    Render();
    Present();
}

void Window::Render() {
    if (_split != nullptr) {
        // A measured frame starts with nothing in flight.
        Present();
        _split->Begin();
    }
    const engine::Frame frame = engine::Frame::Collect();
    if (_split != nullptr) {
        _split->Mark("collection");
    }
    Render(frame);
}

void Window::Render(const engine::Frame& frame) {
    if (!_presenter) {
        RenderHere(frame);
        return;
    }
    // The presenting thread may have asked for the driver while the game ran.
    _presenter->LetIn();
    Reap();
    if (_split != nullptr) {
        Present();
    }
    // The scene is drawn into the picture that the one before last was composed from.
    _presenter->WaitShown(_presenter->Handed() - std::min<uint64_t>(_presenter->Handed(), 1));
    if (_warmUpStep >= 0 && _presenter->Shown() >= kShownBeforeWarmingForPlay) {
        _warmUpStep = WarmUpForPlay(*_graphics, _warmUpStep) ? _warmUpStep + 1 : -1;
    }
    Presenter::Picture picture{.bar = _bar, .window = _pixels};
    if (std::exchange(_verticalSync, Screen::VerticalSync()) != Screen::VerticalSync()) {
        picture.verticalSync = Screen::VerticalSync();
    }
    if (std::exchange(_quality, Screen::QualityLevel()) != Screen::QualityLevel()) {
        // What the new quality draws with is built in this frame, by both contexts, and in none after it: the ways
        // that only a match meets too, all at once. The warm-up draws into the layers, which the picture before must
        // be done with.
        Present();
        WarmUp(*_graphics);
        int step = 0;
        while (WarmUpForPlay(*_graphics, step)) {
            ++step;
        }
        picture.warm = _graphics->Ways();
    }
    // While the picture before is still to be filled, composed or shown, the scene is drawn into the other of two
    // pictures; once it is shown, into the same one, and a game that waits for each picture to be shown never makes
    // the second, or lets it go once it has waited so for a while.
    const bool overlapping = _presenter->Shown() < _presenter->Handed();
    _overlapped += overlapping ? 1 : 0;
    _drawnAfterShown = overlapping ? 0 : _drawnAfterShown + 1;
    if (_drawnAfterShown == kDrawnAfterShownBeforeLettingGo) {
        _graphics->LetGoOfSpares();
    }
    // The renderer fills the work of all contexts in the order that it was flushed, and the composition before, as
    // it first samples the layers, waits for all that was flushed before it. So it is sent before this scene, which
    // it would otherwise wait for, and the picture before would be shown only once this scene is filled.
    picture.composition = _graphics->DrawLayers(
        frame, overlapping, [&] { Present(); }, [&] { _presenter->WaitComposed(); });
    _lastComposed = picture.composition.picture;
    picture.filled = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The renderer's threads start to fill the layers, and the presenting thread waits for them.
    glFlush();
    _presenter->Show(picture);
    _rendering.Raise();
    if (_split != nullptr) {
        Present();
        _split->Mark("composition and swap");
        _split->End();
    }
}

void Window::RenderHere(const engine::Frame& frame) {
    if (_warmUpStep >= 0 && _shown >= kShownBeforeWarmingForPlay) {
        _warmUpStep = WarmUpForPlay(*_graphics, _warmUpStep) ? _warmUpStep + 1 : -1;
    }
    if (std::exchange(_verticalSync, Screen::VerticalSync()) != Screen::VerticalSync()) {
        SDL_GL_SetSwapInterval(Screen::VerticalSync() ? 1 : 0);
    }
    if (std::exchange(_quality, Screen::QualityLevel()) != Screen::QualityLevel()) {
        // What the new quality draws with is built in this frame and in none after it.
        WarmUp(*_graphics);
        int step = 0;
        while (WarmUpForPlay(*_graphics, step)) {
            ++step;
        }
    }
    // The scene is finished straight onto the screen and the interface drawn over it there: no picture of the
    // interface, no second scene, and nothing composed.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (_bar > 0) {
        glViewport(0, 0, _pixels.x, _pixels.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _lastComposed = _graphics->Draw(frame, {0, {_bar, 0}, {_pixels.x - 2 * _bar, _pixels.y}});
    _rendering.Raise();
    SDL_GL_SwapWindow(_context.Window());
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error(
            fmt::format("The window could not show a picture: error {:#x} of the graphics library.", error));
    }
    ++_shown;
    _lastShown = std::chrono::steady_clock::now();
    Reap();
    if (_split != nullptr) {
        _split->Mark("composition and swap");
        _split->End();
    }
}

void Window::Present() {
    if (_presenter) {
        _presenter->WaitShown(_presenter->Handed());
    }
    Reap();
}

std::chrono::steady_clock::time_point Window::LastShown() const {
    return _presenter ? _presenter->LastShown() : _lastShown;
}

uint64_t Window::Shown() const {
    return _presenter ? _presenter->Shown() : _shown;
}

engine::Picture Window::Capture() {
    Present();
    return _graphics->Capture(engine::Frame::Collect());
}

void Window::Reap() {
    for (const uint64_t shown = Shown(); _reaped < shown; ++_reaped) {
        _presented.Raise();
    }
}

void Window::SetSplit(FrameSplit* split) {
    _split = split;
    _graphics->SetSplit(split);
}

void Window::Measure() {
    glm::ivec2 units;
    glm::ivec2 pixels;
    SDL_GetWindowSize(_context.Window(), &units.x, &units.y);
    SDL_GL_GetDrawableSize(_context.Window(), &pixels.x, &pixels.y);
    _pixelsPerUnit = static_cast<float>(pixels.y) / static_cast<float>(std::max(units.y, 1));
    _bar = std::max(0, (pixels.x - PortraitWidth(pixels.y)) / 2);
    _pixels = pixels;
    Screen::SetDisplay(pixels.x - 2 * _bar, pixels.y, DpiOf(_context.Window(), _pixelsPerUnit));
}

/// SDL reports the first finger on a touch screen as the mouse.
void Window::Deliver(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_QUIT: Application::RequestQuit(); break;
        case SDL_WINDOWEVENT: DeliverWindowEvent(event.window.event, application); break;
        case SDL_MOUSEMOTION: Input::QueuePointerMove(ScreenPoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto queue = event.type == SDL_MOUSEBUTTONDOWN ? Input::QueuePointerDown : Input::QueuePointerUp;
                queue(ScreenPoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL: Input::QueueWheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key)) {
                Input::QueueKey(*key);
            }
            break;
        default: break;
    }
}

void Window::DeliverWindowEvent(int kind, Application& application) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: Measure(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: application.SetFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: application.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: application.SetPaused(false); break;
        default: break;
    }
}

engine::Vec2 Window::ScreenPoint(int x, int y) const {
    const engine::Vec2 pixel = (engine::Vec2(x, y) + 0.5F) * _pixelsPerUnit;
    return {pixel.x - static_cast<float>(_bar), Screen::Size().y - pixel.y};
}

} // namespace quendrix::desktop
