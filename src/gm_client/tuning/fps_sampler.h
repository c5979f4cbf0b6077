#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/routine.h"

namespace quendrix::gm_client {

/// Measures the frame rate, in real time.
class ZanGmFpsSampler : public engine::Tracked {
public:
    /// Takes `sampleRate` samples a second, and reports their mean without the outliers. A call during a measurement
    /// makes that one start over, and its own callback is never called.
    void TakeSample(int sampleCount, int sampleRate, std::function<void(float)> onComplete);

    /// The samples within `k` standard deviations of their mean.
    static std::vector<float> SkipOutliers(std::span<const float> samples, double k);
    /// Of the whole population.
    static double StandardDeviation(std::span<const float> samples);

private:
    engine::Routine Sample(int sampleCount, int sampleRate, std::function<void(float)> onComplete);

    std::vector<float> _snapshots;
};

} // namespace quendrix::gm_client
