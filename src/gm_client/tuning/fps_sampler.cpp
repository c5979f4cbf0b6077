/*
 * Estimates the frame rate from samples taken at even intervals of real time. TakeSample empties
 * the shared snapshots and starts the routine, which fills them, drops the outliers and hands the
 * mean of the rest to the callback.
 */
#include "gm_client/tuning/fps_sampler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/time.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::gm_client {
namespace {

double Mean(std::span<const float> samples) {
    // The samples must not be empty, or this divides by zero. The start value 0.0 makes the sum a
    // double; a plain 0 would cut each step to an int.
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

} // namespace

void ZanGmFpsSampler::TakeSample(int sampleCount, int sampleRate, std::function<void(float)> onComplete) {
    _snapshots.clear();
    foundation::CoroutineController::StartCoroutine(Sample(sampleCount, sampleRate, std::move(onComplete)),
                                                    "gmFpsSampler");
}

engine::Routine ZanGmFpsSampler::Sample(int sampleCount, int sampleRate, std::function<void(float)> onComplete) {
    // At least one sample is taken even for a count of 0, because Mean needs one. The rate must
    // not be 0; a rate of 4 waits 0.25 s.
    while (std::ssize(_snapshots) < std::max(sampleCount, 1)) {
        co_await engine::WaitForRealSeconds(1.0 / sampleRate);
        // Rates the latest frame alone, not the whole wait: 0.02 s gives 50.
        _snapshots.push_back(1 / engine::Time::UnscaledDeltaTime());
    }
    // When all samples lie exactly one deviation out, rounding can drop every one.
    const std::vector<float> typical = SkipOutliers(_snapshots, 1);
    onComplete(static_cast<float>(Mean(typical.empty() ? _snapshots : typical)));
}

std::vector<float> ZanGmFpsSampler::SkipOutliers(std::span<const float> samples, double k) {
    const double mean = Mean(samples);
    const double reach = StandardDeviation(samples) * k;
    std::vector<float> kept;
    // For 60, 60, 60, 20 the mean is 50 and the deviation about 17.3, so with k = 1 the 20 is
    // dropped. Equal samples have a deviation of 0 and stay because of the <=.
    std::ranges::copy_if(samples, std::back_inserter(kept), [&](float fps) { return std::abs(fps - mean) <= reach; });
    return kept;
}

double ZanGmFpsSampler::StandardDeviation(std::span<const float> samples) {
    const double mean = Mean(samples);
    double squares = 0;
    for (const float sample : samples) {
        squares += (sample - mean) * (sample - mean);
    }
    // Divides by n, not n - 1, so a single sample gives 0.
    return std::sqrt(squares / static_cast<double>(samples.size()));
}

} // namespace quendrix::gm_client
