/*
 * Reports a vibrator with amplitude control and, instead of vibrating, keeps the requests in order
 * and counts the cancels, so that a caller can read both back.
 */
#pragma once

#include <vector>

#include "services/vibrator.h"

namespace quendrix::standins {

/// Stands in for a motor, and remembers what it was asked.
class RecordingVibrator final : public services::Vibrator {
public:
    void SetApiLevel(int level) { _apiLevel = level; }
    const std::vector<services::Vibration>& Vibrations() const { return _vibrations; }
    int CancelCount() const { return _cancelCount; }

    int ApiLevel() const override { return _apiLevel; }
    bool HasVibrator() const override { return true; }
    bool HasAmplitudeControl() const override { return true; }
    void Vibrate(const services::Vibration& vibration) override { _vibrations.push_back(vibration); }
    // Cancelling leaves the recorded vibrations in place; only the count changes.
    void Cancel() override { ++_cancelCount; }

private:
    int _apiLevel = kAmplitudeApiLevel;
    std::vector<services::Vibration> _vibrations;
    int _cancelCount = 0;
};

} // namespace quendrix::standins
