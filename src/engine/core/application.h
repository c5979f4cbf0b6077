#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/state.h"

namespace quendrix::engine {

/// The stages of a frame, in order. Each of the engine's systems hooks itself into its stage when it is first used.
enum class Phase {
    Begin,
    // These four repeat for every physics step that is due.
    FixedUpdate,
    Simulate,
    Contacts,
    AfterStep,
    /// Pointer, keys and network replies.
    Input,
    Update,
    Routines,
    Tweens,
    Animators,
    LateUpdate,
    Cameras,
    Layout,
    EndOfFrame,
    Destroy,
    /// Makes the frame's writes durable. Also runs after a pause, a loss of focus and a quit.
    Commit,
    /// Sound and whatever else only reads the finished frame.
    Output,
};

/// One run of the program: it owns all state and runs the frames. Only one exists at a time, but a process may end
/// one and start another.
class Application {
public:
    Application(std::shared_ptr<Clock> clock, std::uint64_t seed);
    /// Raises `ShuttingDown`, then destroys all state. It does not quit first, so without `Quit` it acts as a crash.
    ~Application();

    /// Runs one frame, as long as the clock says has passed. Does nothing while paused or after quitting.
    void RunFrame();
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    /// Delivers a loss of focus and a pause, as a phone does, and then the quit.
    void Quit();

    static bool HasFocus();
    static bool IsPaused();
    /// Asks whoever runs the frames to quit after this one.
    static void RequestQuit();
    static bool QuitRequested();

    static Event<>& On(Phase phase);
    static Event<bool>& FocusChanged();
    static Event<bool>& PauseChanged();
    static Event<>& Quitting();
    /// Raised after every handler of a loss of focus, a pause or a quit has run: the last chance to save.
    static Event<>& Suspending();
    /// Raised while all state still exists.
    static Event<>& ShuttingDown();

private:
    StateStore _states;
    bool _hasQuit = false;
};

} // namespace quendrix::engine
