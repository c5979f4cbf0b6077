#include "synth/reverberation.h"

#include <array>
#include <numeric>

namespace quendrix::synth {
namespace {

// Lengths in samples. They share no factor, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 4> kDiffusers{113, 163, 347, 491};
constexpr std::array<double, 8> kEchoes{1087, 1283, 1511, 1777, 2089, 2423, 2803, 3229};
constexpr double kDiffusion = 0.6;
/// Air and walls take the highs from each echo above this frequency.
constexpr double kBrightness = 5500;

class Delay {
public:
    explicit Delay(std::size_t length) : _samples(length) {}

    double Oldest() const { return _samples[_next]; }
    void Push(double value) {
        _samples[_next] = value;
        _next = (_next + 1) % _samples.size();
    }

private:
    Samples _samples;
    std::size_t _next = 0;
};

/// Smears each transient through all-pass filters, so that its echoes are a wash and not a rattle.
Samples Diffused(Samples samples) {
    for (const std::size_t length : kDiffusers) {
        Delay delay(length);
        for (double& sample : samples) {
            const double fed = sample + kDiffusion * delay.Oldest();
            sample = delay.Oldest() - kDiffusion * fed;
            delay.Push(fed);
        }
    }
    return samples;
}

/// Spreads every value evenly over all of them, keeping their energy: a Hadamard matrix.
void Intermix(std::array<double, kEchoes.size()>& values) {
    for (std::size_t span = 1; span < values.size(); span *= 2) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if ((i & span) == 0) {
                const double sum = values[i] + values[i + span];
                values[i + span] = (values[i] - values[i + span]) / std::numbers::sqrt2;
                values[i] = sum / std::numbers::sqrt2;
            }
        }
    }
}

/// A feedback delay network: each echo is fed back into all the others. `size` scales the distances to the walls.
Samples Echoes(const Samples& samples, double seconds, double size) {
    struct Line {
        Delay delay;
        Filter air;
        double feedback;
    };
    std::vector<Line> lines;
    for (const double length : kEchoes) {
        const double delay = size * length / kSampleRate;
        lines.push_back({Delay(SamplesIn(delay)), Filter(kBrightness), FromDecibels(-60 * delay / seconds)});
    }
    Samples echoes;
    std::array<double, kEchoes.size()> values{};
    for (const double sample : samples) {
        std::ranges::transform(lines, values.begin(),
                               [](Line& line) { return line.air(line.delay.Oldest()).low * line.feedback; });
        Intermix(values);
        echoes.push_back(values.back());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].delay.Push(sample + values[i]);
        }
    }
    return echoes;
}

double Energy(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

} // namespace

void Reverberate(Sound& sound, const Room& room) {
    // A long echo between near walls rings like a pipe, so a room grows with its time.
    double size = std::max(0.5, room.seconds);
    for (Samples& channel : sound) {
        channel.resize(channel.size() + SamplesIn(room.seconds));
        const Samples echoes = Echoes(Diffused(channel), room.seconds, size);
        const double matched = std::sqrt(Energy(channel) / Energy(echoes));
        for (std::size_t i = 0; i < channel.size(); ++i) {
            channel[i] = std::lerp(channel[i], echoes[i] * matched, room.mix);
        }
        // The other ear hears other walls.
        size *= 1.07;
    }
}

} // namespace quendrix::synth
