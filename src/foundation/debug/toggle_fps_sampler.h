#pragma once

#include <vector>

#include "engine/core/routine.h"

namespace quendrix::foundation {

/// Notes the frame rate at intervals of real time, until it is stopped or full. One sampler can run at a time.
class ToggleFpsSampler : public engine::Tracked {
public:
    explicit ToggleFpsSampler(int maxSampleCount = 900) : _maxSampleCount(maxSampleCount) {}

    /// False when it is sampling already.
    bool Start(int sampleCountPerSecond = 15);
    /// Reports a nominal 30 frames a second, whatever was sampled.
    float Stop();

    const std::vector<float>& Snapshots() const { return _snapshots; }

private:
    engine::Routine Sample(int sampleCountPerSecond);

    bool _takeSamples = false;
    int _maxSampleCount;
    std::vector<float> _snapshots;
};

} // namespace quendrix::foundation
