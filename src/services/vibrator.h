#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace quendrix::services {

/// The device's own buzz, at its own length and strength.
struct DefaultVibration {
    bool operator==(const DefaultVibration&) const = default;
};

struct OneShotVibration {
    std::int64_t milliseconds = 0;
    /// 1..255; without one, the device's own strength.
    std::optional<int> amplitude;

    bool operator==(const OneShotVibration&) const = default;
};

struct WaveformVibration {
    /// In milliseconds.
    std::vector<std::int64_t> timings;
    /// 0..255 for each timing. Without them the timings are off and on by turns, starting with off.
    std::vector<int> amplitudes;
    /// The timing to go back to at the end, or -1 to stop there.
    int repeat = -1;

    bool operator==(const WaveformVibration&) const = default;
};

using Vibration = std::variant<DefaultVibration, OneShotVibration, WaveformVibration>;

/// How hard a motor should run, 0..1, this long after the vibration began.
float StrengthAt(const Vibration& vibration, std::int64_t milliseconds);

/// The device's vibration motor.
class Vibrator {
public:
    /// The first API level that takes amplitudes.
    static constexpr int kAmplitudeApiLevel = 26;

    virtual ~Vibrator() = default;

    virtual int ApiLevel() const = 0;
    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;
    /// Takes the place of the vibration that is running.
    virtual void Vibrate(const Vibration& vibration) = 0;
    virtual void Cancel() = 0;
};

} // namespace quendrix::services
