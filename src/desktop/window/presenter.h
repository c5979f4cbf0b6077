#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "desktop/graphics/compositor.h"

struct SDL_Window;

namespace quendrix::desktop {

/// Shows the pictures that another thread draws, on a thread of its own, with a context of its own that shares the
/// drawing context's objects. The drawing thread can then draw the next picture while the renderer fills and shows
/// the last.
class Presenter {
public:
    struct Picture {
        Composition composition;
        /// Signalled once the layers are filled; the presenter deletes it.
        GLsync filled = nullptr;
        /// The width of each black bar beside the picture, and the size of the whole window, in pixels.
        int bar = 0;
        glm::ivec2 window{0};
        /// A new setting for the swap to wait for the display.
        std::optional<bool> verticalSync;
        /// Ways to compose a scrap in first, built already: those of a quality newly set, so that the frames after it
        /// build nothing.
        std::vector<Compositor::Way> warm;
    };
    using Clock = std::chrono::steady_clock;
    /// The time that the two threads have spent on their turns in the driver since the start, in nanoseconds, for
    /// measuring.
    struct Turns {
        /// The drawing thread: letting the presenting thread in, how many times it did, and waiting for pictures to
        /// be shown.
        int64_t lettingIn = 0;
        int64_t letIns = 0;
        int64_t waitingShown = 0;
        int64_t waitingComposed = 0;
        /// The presenting thread: waiting for the layers to be filled, for the driver to compose, composing, waiting
        /// for the composition to be filled, for the driver to swap, and swapping.
        int64_t layers = 0;
        int64_t toCompose = 0;
        int64_t composing = 0;
        int64_t composed = 0;
        int64_t toSwap = 0;
        int64_t swapping = 0;
    };

    /// `context` must be current on no thread; from now on it is this one's. The drawing context must be current on
    /// the calling thread, which alone may read the game's files, and from now on holds the driver (see `_driver`)
    /// except while it waits in `WaitShown`. `programs` are the drawing thread's, which composes with them too: the
    /// presenting thread uses them only while it holds the driver, and they must outlive this. The programs of `ways`,
    /// those that the pictures are composed in at first, must be built already; a scrap is composed in each before the
    /// first picture.
    Presenter(SDL_Window* window, void* context, Programs& programs, std::vector<Compositor::Way> ways);
    /// Shows nothing more of what is waiting.
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    /// Hands a picture over, to be shown once it is filled. Nothing is shown once the thread has failed.
    void Show(const Picture& picture);
    /// Waits until at least `count` pictures handed over have been shown, or the thread has failed, letting the
    /// presenting thread into the driver meanwhile. Throws the thread's error the first time it is met.
    void WaitShown(uint64_t count);
    /// Waits in the same way until every picture handed over has been composed and its composition flushed.
    void WaitComposed();
    /// Called by the drawing thread between its draws: if the presenting thread waits for the driver, lets it in, and
    /// takes the driver back once it is out again.
    void LetIn();
    uint64_t Handed() const { return _handed; }
    /// Pictures shown so far, and when the last one was.
    uint64_t Shown() const;
    Clock::time_point LastShown() const;
    /// Read by the drawing thread.
    Turns Counted() const;

private:
    void Run(SDL_Window* window, void* context, const std::vector<Compositor::Way>& ways);
    /// False if it stopped before the picture was filled. Takes `driver` while it composes and while it swaps.
    bool Present(SDL_Window* window, Compositor& compositor, const Picture& picture,
                 std::unique_lock<std::mutex>& driver);
    /// Waits until `counter` reaches `count` or the thread has failed, letting the presenting thread into the driver
    /// meanwhile, and adds the time to `waited`.
    void Wait(const uint64_t& counter, uint64_t count, int64_t& waited);
    /// Waits on this thread, which does not depend on how the renderer orders the work of two contexts. False if it
    /// stopped first.
    bool WaitFilled(GLsync fence);
    void Enter(std::unique_lock<std::mutex>& driver);

    /// Built by the drawing thread. The software renderer keeps close to a megabyte for each program, so the two
    /// threads compose with the same ones rather than each with its own.
    Programs& _programs;
    /// Only the drawing thread hands over.
    uint64_t _handed = 0;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Picture> _waiting;
    uint64_t _shown = 0;
    uint64_t _composed = 0;
    Clock::time_point _lastShown;
    bool _stopping = false;
    /// The presenting thread has finished its shaders.
    bool _ready = false;
    std::exception_ptr _failure;
    bool _failureTold = false;
    /// Held by whichever thread is in the graphics driver. The software renderer looks through the unfinished work of
    /// every context whenever one of them binds a picture or maps a buffer, while the thread that owns that work may be
    /// changing it, so two threads must never be in it at once: the drawing thread would crash now and then. Both
    /// threads' draws do both (each draw that samples a picture looks, and each draw adds to its context's work), so
    /// no finer lock would do. The drawing thread holds it except while it waits for this one or lets it in between
    /// draws; this one takes it only to compose and to swap, and waits for fills outside it. A turn must not wait for
    /// a fill either: when a draw samples a picture that some context's kept work draws into, as the layers always are,
    /// the renderer fills all that the calling context has sent and all that any context has flushed before, and
    /// waits for it. So the composition samples both layers in its one draw, with nothing of its own unfilled, and the
    /// drawing thread has it sent before the next scene is flushed (`WaitComposed`).
    std::mutex _driver;
    /// The presenting thread waits for the driver.
    std::atomic<bool> _driverWanted = false;
    /// The drawing thread's part of `Turns`, and the presenting thread's, in its order.
    Turns _drawingTurns;
    std::array<std::atomic<int64_t>, 6> _presentingTurns{};
    std::thread _thread;
};

} // namespace quendrix::desktop
