#include "foundation/scheduler/coroutine_controller.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/application.h"
#include "engine/core/state.h"
#include "engine/core/time.h"
#include "foundation/scheduler/coroutine_worker.h"

namespace quendrix::foundation {
namespace {

struct Scheduler {
    // The locals of an unfinished routine may need other state when they are destroyed.
    Scheduler() { engine::Application::ShuttingDown().Subscribe(&CoroutineController::Reset); }

    engine::Event<ZanCoroutine&> coroutineStarted;
    engine::Event<ZanCoroutine&, bool> coroutineFinished;
    std::map<std::string, std::shared_ptr<ZanCoroutine>, std::less<>> coroutines;
};

auto& Coroutines() {
    return engine::State<Scheduler>().coroutines;
}

void OnRunFinished(ZanCoroutine& run, bool stopped) {
    if (!stopped && Coroutines().erase(run.Key()) > 0) {
        CoroutineController::CoroutineFinished().Raise(run, false);
    }
}

engine::Routine WaitThen(engine::Wait wait, CoroutineController::Action action) {
    co_await std::move(wait);
    if (action) {
        action();
    }
}

void Schedule(engine::Routine routine, CoroutineController::Key key, bool overrideIfExists) {
    if (key) {
        CoroutineController::StartCoroutine(std::move(routine), key, overrideIfExists);
    } else {
        CoroutineWorker::Instance().StartRoutine(std::move(routine));
    }
}

} // namespace

void CoroutineController::StartCoroutine(engine::Routine routine, Key key, bool overrideIfExists,
                                         ZanCoroutine::Callback onFinished) {
    if (!key && routine && routine.Key().empty()) {
        // All such routines would share the empty key, and silently keep each other from starting.
        throw std::invalid_argument("A routine that is started without a key must declare its own");
    }
    const std::string name(key.value_or(routine.Key()));
    if (Coroutines().contains(name)) {
        if (!overrideIfExists) {
            return;
        }
        StopCoroutine(name);
    }
    const auto run = std::make_shared<ZanCoroutine>(name, std::move(routine), std::move(onFinished));
    run->Finished().Subscribe(&OnRunFinished);
    run->Start();
    Coroutines()[name] = run;
    CoroutineStarted().Raise(*run);
}

void CoroutineController::StopCoroutine(std::string_view key) {
    if (const auto entry = Coroutines().find(key); entry != Coroutines().end()) {
        const std::shared_ptr<ZanCoroutine> run = entry->second;
        run->Stop();
        Coroutines().erase(entry);
        CoroutineFinished().Raise(*run, true);
    }
}

void CoroutineController::StopCoroutine(const engine::Routine& routine) {
    if (routine) {
        StopCoroutine(routine.Key());
    }
}

bool CoroutineController::IsCoroutineRunning(std::string_view key) {
    const auto entry = Coroutines().find(key);
    return entry != Coroutines().end() && entry->second->Running();
}

void CoroutineController::DoAfterGivenTime(float time, Action actionToInvoke, Key key, bool overrideIfExists,
                                           bool ignoreTimeScale) {
    engine::Wait wait = ignoreTimeScale ? engine::WaitForRealSeconds(time) : engine::WaitForSeconds(time);
    Schedule(WaitThen(std::move(wait), std::move(actionToInvoke)), key, overrideIfExists);
}

void CoroutineController::DoAfterFixedUpdate(Action actionToInvoke, Key key, bool ignoreTimeScale) {
    DoAfterGivenTime(engine::Time::kFixedStep, std::move(actionToInvoke), key, false, ignoreTimeScale);
}

void CoroutineController::DoAfterCondition(Predicate predicate, Action actionToInvoke, Key key) {
    Schedule(WaitThen(engine::WaitUntil(std::move(predicate)), std::move(actionToInvoke)), key, false);
}

void CoroutineController::Reset() {
    CoroutineStarted().Clear();
    CoroutineFinished().Clear();
    std::exchange(Coroutines(), {});
}

engine::Event<ZanCoroutine&>& CoroutineController::CoroutineStarted() {
    return engine::State<Scheduler>().coroutineStarted;
}

engine::Event<ZanCoroutine&, bool>& CoroutineController::CoroutineFinished() {
    return engine::State<Scheduler>().coroutineFinished;
}

} // namespace quendrix::foundation
