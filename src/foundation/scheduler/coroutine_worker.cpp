#include "foundation/scheduler/coroutine_worker.h"

#include <algorithm>

#include "engine/core/state.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::foundation {

CoroutineWorker& CoroutineWorker::Instance() {
    auto& instance = engine::State<engine::Ref<CoroutineWorker>>();
    if (!instance) {
        instance = &engine::Object::Create("_CoroutineWorker").AddComponent<CoroutineWorker>();
    }
    return *instance;
}

void CoroutineWorker::OnCreate() {
    CoroutineController::CoroutineStarted().Subscribe(this, &CoroutineWorker::OnCoroutineStarted);
    CoroutineController::CoroutineFinished().Subscribe(this, &CoroutineWorker::OnCoroutineFinished);
}

void CoroutineWorker::OnCoroutineStarted(ZanCoroutine& run) {
    _activeCoroutines.push_back(run.Key());
}

void CoroutineWorker::OnCoroutineFinished(ZanCoroutine& run, bool /*isStopped*/) {
    if (const auto key = std::ranges::find(_activeCoroutines, run.Key()); key != _activeCoroutines.end()) {
        _activeCoroutines.erase(key);
    }
}

} // namespace quendrix::foundation
