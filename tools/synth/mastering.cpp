#include "synth/mastering.h"

#include <stdexcept>

namespace quendrix::synth {
namespace {

/// Of the loudest moment, in decibels below full scale. It leaves room for several sounds at once.
constexpr double kLoudness = -18;
/// About the time over which the ear adds up a short sound.
constexpr double kMoment = 0.2;
constexpr double kKnee = 0.5;
constexpr double kCeiling = 0.85;
constexpr double kSilence = 0.001;
constexpr double kLastFade = 0.02;

void RemoveRumble(Samples& samples) {
    // The filter rings on for a moment, and a loop needs all of that to close.
    samples.resize(samples.size() + SamplesIn(kMoment));
    Filter filter(30);
    for (double& sample : samples) {
        sample = filter(sample).high;
    }
}

void Wind(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

/// The level of the loudest moment, weighted as broadcasters do: the ear misses the lows and favours the highs.
double Loudness(const Sound& sound) {
    Samples power(sound.front().size());
    for (const Samples& channel : sound) {
        Filter lows(38, 0.5);
        Filter shelf(1500, 0.5);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const Filter::Output bands = shelf(lows(channel[i]).high);
            const double weighted = bands.low + FromDecibels(2) * bands.band + FromDecibels(4) * bands.high;
            power[i] += weighted * weighted;
        }
    }
    const std::size_t window = SamplesIn(kMoment);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

double Rounded(double sample) {
    constexpr double kRoom = kCeiling - kKnee;
    const double excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

void EndSoftly(Sound& sound) {
    std::ptrdiff_t audible = 0;
    for (const Samples& channel : sound) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [](double s) { return std::abs(s) > kSilence; });
        audible = std::max(audible, channel.rend() - last);
    }
    const std::size_t fade = SamplesIn(kLastFade);
    for (Samples& channel : sound) {
        channel.resize(static_cast<std::size_t>(audible) + fade);
        for (std::size_t i = 0; i < fade; ++i) {
            channel[channel.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
        }
    }
}

} // namespace

void Master(Sound& sound, std::optional<double> loop) {
    for (Samples& channel : sound) {
        RemoveRumble(channel);
        if (loop) {
            Wind(channel, SamplesIn(*loop));
        }
    }
    const double gain = FromDecibels(kLoudness) / Loudness(sound);
    if (!std::isfinite(gain)) {
        throw std::runtime_error("the recipe makes no sound");
    }
    for (Samples& channel : sound) {
        std::ranges::transform(channel, channel.begin(), [&](double sample) { return Rounded(sample * gain); });
    }
    if (!loop) {
        EndSoftly(sound);
    }
}

} // namespace quendrix::synth
