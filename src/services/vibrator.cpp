/*
 * Works out how strongly a motor should run at a given moment of a vibration. StrengthAt picks the
 * AmplitudeAt overload for the kind held, and scales its 0..255 answer to 0..1.
 */
#include "services/vibrator.h"

#include <numeric>

namespace quendrix::services {
namespace {

constexpr std::int64_t kDefaultMilliseconds = 400;
constexpr int kFullAmplitude = 255;

int AmplitudeAt(const DefaultVibration& /*vibration*/, std::int64_t time) {
    return time < kDefaultMilliseconds ? kFullAmplitude : 0;
}

int AmplitudeAt(const OneShotVibration& shot, std::int64_t time) {
    return time < shot.milliseconds ? shot.amplitude.value_or(kFullAmplitude) : 0;
}

int AmplitudeAt(const WaveformVibration& wave, std::int64_t time) {
    const std::vector<std::int64_t>& timings = wave.timings;
    // Folds a late time back into the repeated part. With timings 100, 200, 300 and repeat 1, time
    // 700 becomes 100 + 600 % 500 = 200, which lies in the second timing. The cycle check avoids a
    // division by zero.
    if (wave.repeat >= 0 && wave.repeat < std::ssize(timings)) {
        const std::int64_t leadIn = std::reduce(timings.begin(), timings.begin() + wave.repeat);
        const std::int64_t cycle = std::reduce(timings.begin() + wave.repeat, timings.end());
        if (time > leadIn && cycle > 0) {
            time = leadIn + (time - leadIn) % cycle;
        }
    }
    for (std::size_t i = 0; i < timings.size(); time -= timings[i++]) {
        if (time < timings[i]) {
            return i < wave.amplitudes.size() ? wave.amplitudes[i] : static_cast<int>(i % 2) * kFullAmplitude;
        }
    }
    return 0;
}

} // namespace

float StrengthAt(const Vibration& vibration, std::int64_t milliseconds) {
    const int amplitude = std::visit([&](const auto& kind) { return AmplitudeAt(kind, milliseconds); }, vibration);
    // The cast comes first, as whole-number division would lose the fraction.
    return static_cast<float>(amplitude) / kFullAmplitude;
}

} // namespace quendrix::services
