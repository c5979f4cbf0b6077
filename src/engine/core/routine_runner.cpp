/*
 * Runs started routines from three phases of the frame loop. StartRoutine takes the first step at
 * once; a run that survives it joins the runner's list, which ResumeDue goes through when a phase
 * arrives. Step records the phase, frame and deadline of the new wait, and IsDue reads them later.
 * The list owns the runs while handles only watch them, so stopping a run just clears its flag.
 */
#include <vector>

#include "engine/core/application.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace quendrix::engine {

struct RoutineHandle::Run {
    Routine routine;
    bool running = true;
    /// The phase in which the current wait is tested.
    Phase phase = Phase::Routines;
    std::int64_t waitFrame = 0;
    double deadline = 0;
};

namespace {

using Run = RoutineHandle::Run;

/// Lets a wait of 0.1F seconds end after six frames of 1/60 s, although the float is slightly longer.
constexpr double kTimeTolerance = 1e-6;

class RoutineRunner : public Tracked {
public:
    RoutineRunner() {
        for (const Phase phase : {Phase::AfterStep, Phase::Routines, Phase::EndOfFrame}) {
            Application::On(phase).Subscribe(this, [this, phase] { ResumeDue(phase); });
        }
        // The list is already empty when the runs die, so a local's destructor that starts a
        // routine does not disturb a list being cleared.
        Application::ShuttingDown().Subscribe(this, [this] { std::exchange(_runs, {}); });
    }

    void Start(const std::shared_ptr<Run>& run) {
        if (Guarded([&] { Step(*run); }) && run->running) {
            _runs.push_back(run);
        }
    }

private:
    void ResumeDue(Phase phase) {
        // By index: a step may start more routines.
        for (std::size_t index = 0, count = _runs.size(); index < count; ++index) { // NOLINT(modernize-loop-convert)
            // This refers to the run itself, not to the list's pointer, so it stays valid when a
            // step starts a routine and the list reallocates.
            Run& run = *_runs[index];
            if (run.running && run.phase == phase && !Guarded([&] { ResumeIfDue(run); })) {
                run.running = false;
            }
        }
        // Destroying a routine's locals may start others, so the ended ones leave the list before they go.
        std::vector<std::shared_ptr<Run>> ended;
        // The copied pointer is not null and so counts as true; the copy delays destruction until
        // this function returns.
        std::erase_if(_runs, [&](const auto& run) { return !run->running && ended.emplace_back(run); });
    }

    void ResumeIfDue(Run& run) {
        // A condition may stop its own routine, so the flag is read after the test.
        if (IsDue(run) && run.running) {
            Step(run);
        }
    }

    static bool IsDue(const Run& run) {
        if (run.phase != Phase::Routines) {
            return true;
        }
        // A wait begun in frame 7 before that frame's Routines pass must not end in it; frame 8 is
        // the earliest.
        if (run.waitFrame == Time::FrameCount()) {
            return false;
        }
        const Wait& wait = run.routine.CurrentWait();
        switch (wait.kind) {
            case Wait::Kind::Seconds: return Time::Now() >= run.deadline;
            case Wait::Kind::RealSeconds: return Time::UnscaledNow() >= run.deadline;
            case Wait::Kind::Condition: return wait.condition();
            default: return true;
        }
    }

    static void Step(Run& run) {
        if (!run.routine.Step()) {
            run.running = false;
            return;
        }
        const Wait& wait = run.routine.CurrentWait();
        run.phase = wait.kind == Wait::Kind::FixedUpdate  ? Phase::AfterStep
                    : wait.kind == Wait::Kind::EndOfFrame ? Phase::EndOfFrame
                                                          : Phase::Routines;
        run.waitFrame = Time::FrameCount();
        // A real-time wait counts from this moment but is tested against a frame's start: 1 s
        // begun at 5.003, in a frame that began at 5.000, ends with the first frame starting at
        // about 6.003 or later.
        const double now = wait.kind == Wait::Kind::RealSeconds ? Time::RealtimeSinceStartup() : Time::Now();
        run.deadline = now + wait.seconds - kTimeTolerance;
    }

    std::vector<std::shared_ptr<Run>> _runs;
};

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->running;
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) {
        // The coroutine may be executing right now, so its frame is left for ResumeDue to drop.
        run->running = false;
    }
}

RoutineHandle StartRoutine(Routine routine, const std::function<void(const RoutineHandle&)>& started) {
    const auto run = std::make_shared<Run>();
    run->routine = std::move(routine);
    RoutineHandle handle(run);
    if (started) {
        started(handle);
    }
    State<RoutineRunner>().Start(run);
    return handle;
}

} // namespace quendrix::engine
