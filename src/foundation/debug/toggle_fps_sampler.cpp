/*
 * Runs a coroutine that notes one frame rate per interval while `_takeSamples` holds. Stop clears
 * that flag, and so does a full buffer, after which Start works again and discards the earlier
 * samples.
 */
#include "foundation/debug/toggle_fps_sampler.h"

#include <iterator>

#include "engine/core/time.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::foundation {
namespace {

constexpr const char* kRoutineKey = "ToggleFpsSamplerRoutine";
constexpr float kNominalFrameRate = 30;

} // namespace

bool ToggleFpsSampler::Start(int sampleCountPerSecond) {
    if (_takeSamples) {
        return false;
    }
    _snapshots.clear();
    _takeSamples = true;
    CoroutineController::StartCoroutine(Sample(sampleCountPerSecond), kRoutineKey);
    return true;
}

float ToggleFpsSampler::Stop() {
    _takeSamples = false;
    CoroutineController::StopCoroutine(kRoutineKey);
    return kNominalFrameRate;
}

engine::Routine ToggleFpsSampler::Sample(int sampleCountPerSecond) {
    while (_takeSamples) {
        co_await engine::WaitForRealSeconds(1.0 / sampleCountPerSecond);
        _snapshots.push_back(1 / engine::Time::UnscaledDeltaTime());
        // With 15 samples a second, a limit of 900 is reached after about a minute.
        _takeSamples = _takeSamples && std::ssize(_snapshots) < _maxSampleCount;
    }
}

} // namespace quendrix::foundation
