#include "foundation/scheduler/zan_coroutine.h"

#include <utility>

#include "foundation/scheduler/coroutine_worker.h"

namespace quendrix::foundation {

ZanCoroutine::ZanCoroutine(std::string key, engine::Routine routine, Callback callback)
    : _callback(std::move(callback)), _key(std::move(key)), _routine(std::move(routine)) {}

void ZanCoroutine::Start() {
    _running = true;
    CoroutineWorker::Instance().StartRoutine(Wrapper(shared_from_this()));
}

void ZanCoroutine::Stop() {
    _stopped = true;
    _running = false;
}

engine::Routine ZanCoroutine::Wrapper(std::shared_ptr<ZanCoroutine> run) {
    // Lets the scheduler register the run before any of the routine has happened.
    co_await engine::NextFrame();
    while (run->_running && run->_routine.Step()) {
        co_await run->_routine.CurrentWait();
    }
    run->_running = false;
    if (run->_callback) {
        run->_callback(run->_stopped);
    }
    run->_finished.Raise(*run, run->_stopped);
}

} // namespace quendrix::foundation
