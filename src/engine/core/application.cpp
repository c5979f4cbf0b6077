/*
 * Turns the host's calls into ordered events and keeps the flags behind them. RunFrame raises the
 * phases of a frame, repeating the physics phases for each step that is due, while changes of
 * focus, pause and quit raise their own events and then go through Suspend. Flags and events live
 * together in one Lifecycle, which the static accessors reach through State.
 */
#include "engine/core/application.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace quendrix::engine {
namespace {

struct Lifecycle {
    // Indexed by Phase, so the size relies on Output staying the last enumerator: 16 + 1 gives 17
    // slots.
    std::array<Event<>, static_cast<std::size_t>(Phase::Output) + 1> phases;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    Event<> suspending;
    Event<> shuttingDown;
    bool hasFocus = true;
    bool paused = false;
    bool quitRequested = false;
};

void RunPhases(Phase first, Phase last) {
    for (auto phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        Application::On(static_cast<Phase>(phase)).RaiseGuarded();
    }
}

void Suspend() {
    // Suspending goes before Commit, so that what its handlers write is still made durable.
    Application::Suspending().RaiseGuarded();
    Application::On(Phase::Commit).RaiseGuarded();
}

} // namespace

Application::Application(std::shared_ptr<Clock> clock, std::uint64_t seed) {
    // Made first so that they are destroyed last.
    Log::MessageLogged();
    State<Lifecycle>();

    Provide<Clock>(std::move(clock));
    Time::Start();
    Random() = RandomSource(seed);
}

Application::~Application() {
    ShuttingDown().RaiseGuarded();
}

void Application::RunFrame() {
    // Tested only here, so a pause or quit that comes from a handler lets the current frame
    // finish.
    if (IsPaused() || _hasQuit) {
        return;
    }
    Time::BeginFrame();
    On(Phase::Begin).RaiseGuarded();
    while (Time::NextStep()) {
        RunPhases(Phase::FixedUpdate, Phase::AfterStep);
    }
    RunPhases(Phase::Input, Phase::Output);
}

void Application::SetFocus(bool hasFocus) {
    // The new value is stored before the event is raised, so handlers already read it from
    // HasFocus, and a repeated value raises nothing.
    if (std::exchange(State<Lifecycle>().hasFocus, hasFocus) != hasFocus) {
        FocusChanged().RaiseGuarded(hasFocus);
        if (!hasFocus) {
            Suspend();
        }
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(State<Lifecycle>().paused, paused) != paused) {
        PauseChanged().RaiseGuarded(paused);
        if (paused) {
            Suspend();
        }
    }
}

void Application::Quit() {
    if (!std::exchange(_hasQuit, true)) {
        // These two suspend only if they change something; the Suspend after Quitting commits what
        // the quit handlers wrote.
        SetFocus(false);
        SetPaused(true);
        Quitting().RaiseGuarded();
        Suspend();
    }
}

bool Application::HasFocus() {
    return State<Lifecycle>().hasFocus;
}

bool Application::IsPaused() {
    return State<Lifecycle>().paused;
}

void Application::RequestQuit() {
    State<Lifecycle>().quitRequested = true;
}

bool Application::QuitRequested() {
    return State<Lifecycle>().quitRequested;
}

Event<>& Application::On(Phase phase) {
    return State<Lifecycle>().phases[static_cast<std::size_t>(phase)];
}

Event<bool>& Application::FocusChanged() {
    return State<Lifecycle>().focusChanged;
}

Event<bool>& Application::PauseChanged() {
    return State<Lifecycle>().pauseChanged;
}

Event<>& Application::Quitting() {
    return State<Lifecycle>().quitting;
}

Event<>& Application::Suspending() {
    return State<Lifecycle>().suspending;
}

Event<>& Application::ShuttingDown() {
    return State<Lifecycle>().shuttingDown;
}

} // namespace quendrix::engine
