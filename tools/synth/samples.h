#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace quendrix::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = std::numbers::pi;

using Samples = std::vector<double>;
/// One or two channels of the same length.
using Sound = std::vector<Samples>;

inline std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Gives the same numbers on every machine, which the standard distributions do not promise.
class Dice {
public:
    double Between(double low, double high) {
        return low + (high - low) * static_cast<double>(_engine()) / std::mt19937::max();
    }

private:
    std::mt19937 _engine;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        double low;
        /// At full level in its centre.
        double band;
        double high;
    };

    static constexpr double kFlat = std::numbers::sqrt2 / 2;

    Filter() = default;
    explicit Filter(double frequency, double sharpness = kFlat) { Tune(frequency, sharpness); }

    void Tune(double frequency, double sharpness = kFlat) {
        _gain = std::tan(kPi * std::min(frequency / kSampleRate, 0.45));
        _damping = 1 / sharpness;
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    Output operator()(double input) {
        const double high = (input - (_gain + _damping) * _band - _low) * _scale;
        const double band = _band + _gain * high;
        const double low = _low + _gain * band;
        _band = band + _gain * high;
        _low = low + _gain * band;
        return {low, band * _damping, high};
    }

private:
    double _gain = 0;
    double _damping = 1;
    double _scale = 1;
    double _band = 0;
    double _low = 0;
};

} // namespace quendrix::synth
