#include "desktop/window/presenter.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "desktop/graphics/resources.h"

namespace quendrix::desktop {
namespace {

constexpr GLuint64 kFillWaitNanoseconds = 100'000'000;
/// About a second of the first screen at 60 frames a second.
constexpr int kPresentsBeforeTrim = 60;

/// The places of the presenting thread's times in `Presenter::_presentingTurns`.
enum PresentingTurn : std::size_t { kLayers, kToCompose, kComposing, kComposed, kToSwap, kSwapping };

int64_t NanosecondsSince(Presenter::Clock::time_point& since) {
    const Presenter::Clock::time_point now = Presenter::Clock::now();
    const int64_t nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now - since).count();
    since = now;
    return nanoseconds;
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(fmt::format("The window could not show a picture: {}.", what));
}

/// Composes a scrap in each of `ways`, for the driver to finish their shaders in this context before play.
void WarmUp(Compositor& compositor, const std::vector<Compositor::Way>& ways) {
    constexpr glm::ivec2 kSize{3, 3};
    const GlTexture scrap;
    glBindTexture(GL_TEXTURE_2D, *scrap);
    AllocateDrawnTexture(kSize);
    const Surface surface{.size = kSize};
    for (const Compositor::Way& way : ways) {
        compositor.Compose(
            {.picture = *scrap, .smoothed = way.smoothed, .overlay = way.overlaid ? *scrap : 0, .size = kSize},
            surface);
    }
    glFinish();
}

} // namespace

Presenter::Presenter(SDL_Window* window, void* context, Programs& programs, std::vector<Compositor::Way> ways)
    : _programs(programs) {
    // Programs are shared between the contexts, and the drawing thread built them: building one reads its source
    // from the game's files.
    glFlush();
    _thread = std::thread([=, this, ways = std::move(ways)] { Run(window, context, ways); });
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _ready || _failure; });
    lock.unlock();
    _driver.lock();
}

Presenter::~Presenter() {
    _driver.unlock();
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
    for (const Picture& picture : _waiting) {
        glDeleteSync(picture.filled);
    }
}

void Presenter::Show(const Picture& picture) {
    ++_handed;
    {
        const std::scoped_lock lock(_mutex);
        if (!_failure) {
            _waiting.push_back(picture);
            _changed.notify_all();
            return;
        }
    }
    glDeleteSync(picture.filled);
}

void Presenter::WaitShown(uint64_t count) {
    Wait(_shown, count, _drawingTurns.waitingShown);
}

void Presenter::WaitComposed() {
    Wait(_composed, _handed, _drawingTurns.waitingComposed);
}

void Presenter::Wait(const uint64_t& counter, uint64_t count, int64_t& waited) {
    const auto done = [&] { return counter >= count || _failure; };
    std::unique_lock lock(_mutex);
    if (!done()) {
        // What is waited for is done only once the presenting thread gets into the driver.
        Clock::time_point start = Clock::now();
        lock.unlock();
        _driver.unlock();
        lock.lock();
        _changed.wait(lock, done);
        lock.unlock();
        _driver.lock();
        waited += NanosecondsSince(start);
        lock.lock();
    }
    if (_failure && !std::exchange(_failureTold, true)) {
        std::rethrow_exception(_failure);
    }
}

uint64_t Presenter::Shown() const {
    const std::scoped_lock lock(_mutex);
    return _shown;
}

Presenter::Clock::time_point Presenter::LastShown() const {
    const std::scoped_lock lock(_mutex);
    return _lastShown;
}

Presenter::Turns Presenter::Counted() const {
    Turns turns = _drawingTurns;
    const auto take = [&](PresentingTurn turn) { return _presentingTurns.at(turn).load(std::memory_order_relaxed); };
    turns.layers = take(kLayers);
    turns.toCompose = take(kToCompose);
    turns.composing = take(kComposing);
    turns.composed = take(kComposed);
    turns.toSwap = take(kToSwap);
    turns.swapping = take(kSwapping);
    return turns;
}

void Presenter::Run(SDL_Window* window, void* context, const std::vector<Compositor::Way>& ways) {
    // The drawing thread waits for this one to be ready before it takes the driver.
    std::unique_lock driver(_driver);
    try {
        if (SDL_GL_MakeCurrent(window, context) != 0) {
            Fail(SDL_GetError());
        }
        {
            Compositor compositor(_programs);
            // Gone before the compositor, so that the driver is held while the compositor's objects are deleted.
            const struct Retake {
                std::unique_lock<std::mutex>& driver;
                ~Retake() {
                    if (!driver.owns_lock()) {
                        driver.lock();
                    }
                }
            } retake{driver};
            WarmUp(compositor, ways);
            // The compiler's scratch went to this thread's own heap, which is never trimmed by itself.
            malloc_trim(0);
            driver.unlock();
            {
                const std::scoped_lock lock(_mutex);
                _ready = true;
            }
            _changed.notify_all();
            int presented = 0;
            for (;;) {
                Picture picture;
                {
                    std::unique_lock lock(_mutex);
                    _changed.wait(lock, [&] { return _stopping || !_waiting.empty(); });
                    if (_stopping) {
                        break;
                    }
                    picture = _waiting.front();
                }
                if (!Present(window, compositor, picture, driver)) {
                    break;
                }
                {
                    const std::scoped_lock lock(_mutex);
                    glDeleteSync(_waiting.front().filled);
                    _waiting.pop_front();
                    ++_shown;
                    _lastShown = Clock::now();
                }
                _changed.notify_all();
                // The first pictures shown take this thread's heap 2.5 MiB past what the warm-up left, 1.5 of it
                // freed again and kept for good: once they are shown, that goes back before any frame of play.
                if (++presented == kPresentsBeforeTrim) {
                    malloc_trim(0);
                }
            }
        }
        SDL_GL_MakeCurrent(window, nullptr);
    } catch (...) {
        {
            const std::scoped_lock lock(_mutex);
            _failure = std::current_exception();
        }
        _changed.notify_all();
    }
    // What SDL keeps for each thread is let go of only for threads that it started itself.
    SDL_TLSCleanup();
}

bool Presenter::Present(SDL_Window* window, Compositor& compositor, const Picture& picture,
                        std::unique_lock<std::mutex>& driver) {
    Clock::time_point since = Clock::now();
    const auto count = [&](PresentingTurn turn) {
        _presentingTurns.at(turn).fetch_add(NanosecondsSince(since), std::memory_order_relaxed);
    };
    if (!WaitFilled(picture.filled)) {
        return false;
    }
    count(kLayers);
    // The composition's one draw samples both layers, which makes the renderer fill and wait for what was flushed
    // before (see `_driver`): the layers, which are filled already, and nothing of this context's own.
    Enter(driver);
    count(kToCompose);
    if (picture.verticalSync) {
        SDL_GL_SetSwapInterval(*picture.verticalSync ? 1 : 0);
    }
    if (!picture.warm.empty()) {
        WarmUp(compositor, picture.warm);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (picture.bar > 0) {
        glViewport(0, 0, picture.window.x, picture.window.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    compositor.Compose(picture.composition,
                       {0, {picture.bar, 0}, {picture.window.x - 2 * picture.bar, picture.window.y}});
    // The drawing thread draws on while the composition is filled. Once it is, the layers may be drawn into again,
    // and the swap has nothing left to wait for.
    GLsync composed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    driver.unlock();
    {
        const std::scoped_lock lock(_mutex);
        ++_composed;
    }
    _changed.notify_all();
    count(kComposing);
    const bool filled = WaitFilled(composed);
    glDeleteSync(composed);
    if (!filled) {
        return false;
    }
    count(kComposed);
    Enter(driver);
    count(kToSwap);
    SDL_GL_SwapWindow(window);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Fail(fmt::format("error {:#x} of the graphics library", error));
    }
    driver.unlock();
    count(kSwapping);
    return true;
}

bool Presenter::WaitFilled(GLsync fence) {
    for (GLenum waited = GL_TIMEOUT_EXPIRED; waited == GL_TIMEOUT_EXPIRED;) {
        waited = glClientWaitSync(fence, 0, kFillWaitNanoseconds);
        if (waited == GL_WAIT_FAILED) {
            Fail(fmt::format("the wait for its layers failed (error {:#x})", glGetError()));
        }
        const std::scoped_lock lock(_mutex);
        if (_stopping) {
            return false;
        }
    }
    return true;
}

void Presenter::Enter(std::unique_lock<std::mutex>& driver) {
    _driverWanted = true;
    driver.lock();
    _driverWanted = false;
}

void Presenter::LetIn() {
    if (_driverWanted) {
        Clock::time_point start = Clock::now();
        _driver.unlock();
        // The presenting thread has the driver once it no longer wants it; only then may this thread wait for it.
        while (_driverWanted) {
            std::this_thread::yield();
        }
        _driver.lock();
        _drawingTurns.lettingIn += NanosecondsSince(start);
        ++_drawingTurns.letIns;
    }
}

} // namespace quendrix::desktop
