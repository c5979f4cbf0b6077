/*
 * Renders a recipe by adding up one run of samples for each combination of player, note and layer.
 * Play sends an Oscillator through the layer's Tone and shapes the result with its envelopes;
 * MixInto then adds it to the channels at the note's start plus the player's delay. One Dice
 * serves both the casting of players and the noise waves, so changing the order of the loops or of
 * the draws changes which random number goes where.
 */
#include "synth/performance.h"

namespace quendrix::synth {
namespace {

/// A struck layer is cut off once it has fallen by 60 dB.
constexpr double kDecaysHeard = 7;
/// Pitch and filters are set once in this many samples.
constexpr std::size_t kTuningInterval = 16;

/// How one player of a part differs from the others.
struct Player {
    double delay = 0;
    // Pitch, timbre and level are factors, with 1 for no change. Timbre scales the filters'
    // frequencies.
    double pitch = 1;
    double timbre = 1;
    double level = 1;
    // From -1, only the first channel, to 1, only the second.
    double pan = 0;
};

// Makes one sample per call. The phase, a fraction of a cycle from 0 up to 1, carries over between
// calls, so the frequency can change midway without a jump in the wave.
class Oscillator {
public:
    Oscillator(Wave wave, Dice& dice) : _wave(wave), _dice(dice) {}

    double Next(double frequency) {
        const double step = frequency / kSampleRate;
        const double value = Value(step);
        _phase = Wrapped(_phase + step);
        return value;
    }

private:
    static double Wrapped(double phase) { return phase - std::floor(phase); }

    /// A rising ramp whose jump is rounded over two samples, so that it does not alias.
    static double Saw(double phase, double step) {
        // Each term is above zero only within one step of the jump. With a step of 0.1, phase 0.05
        // gives -0.9 + 0.25 = -0.65, and phase 0 gives 0, the middle of the jump. The step must be
        // above zero.
        const double after = std::max(0.0, 1 - phase / step);
        const double before = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    double Value(double step) {
        switch (_wave) {
            case Wave::Sine: return std::sin(2 * kPi * _phase);
            // The quarter cycle makes it start at 0 and rise, as the sine does.
            case Wave::Triangle: return 1 - 4 * std::abs(Wrapped(_phase + 0.25) - 0.5);
            // Two ramps half a cycle apart cancel their slopes and leave the jumps, both rounded:
            // -1 in the first half of the cycle, 1 in the second.
            case Wave::Square: return Saw(_phase, step) - Saw(Wrapped(_phase + 0.5), step);
            // Shifted by half a cycle to start at 0, in the middle of the ramp, rather than at the
            // jump.
            case Wave::Saw: return Saw(Wrapped(_phase + 0.5), step);
            case Wave::WhiteNoise: return _dice.Between(-1, 1);
            case Wave::PinkNoise: return Pink(_dice.Between(-1, 1));
        }
        return 0;
    }

    /// Three leaky sums whose slopes together fall by 3 dB an octave.
    double Pink(double white) {
        _slow = 0.99765 * _slow + 0.0990 * white;
        _middle = 0.963 * _middle + 0.2965 * white;
        _fast = 0.57 * _fast + 1.0527 * white;
        return (_slow + _middle + _fast + 0.1848 * white) / 3;
    }

    Wave _wave;
    Dice& _dice;
    double _phase = 0;
    double _slow = 0;
    double _middle = 0;
    double _fast = 0;
};

/// A layer's filters, one after the other.
class Tone {
public:
    // Formants are tuned here for good, whereas the other three filters wait for Tune, which must
    // run before the first sample. The layer is kept by reference and must outlive this object.
    Tone(const Layer& layer, double timbre) : _layer(layer), _timbre(timbre) {
        constexpr double kFormantSharpness = 5;
        for (const auto& [frequency, level] : layer.formants) {
            _formants.emplace_back(Filter(frequency * timbre, kFormantSharpness), level);
        }
    }

    void Tune(double time) {
        if (_layer.lowPass) {
            _lowPass.Tune(_layer.lowPass->At(time) * _timbre);
        }
        if (_layer.highPass) {
            _highPass.Tune(_layer.highPass->At(time) * _timbre);
        }
        if (_layer.bandPass) {
            _bandPass.Tune(_layer.bandPass->At(time) * _timbre, _layer.sharpness);
        }
    }

    double operator()(double value) {
        value = _layer.lowPass ? _lowPass(value).low : value;
        value = _layer.highPass ? _highPass(value).high : value;
        value = _layer.bandPass ? _bandPass(value).band : value;
        // The formants work side by side on the filtered value, and their weighted sum replaces
        // it.
        double vowel = 0;
        for (auto& [filter, level] : _formants) {
            vowel += filter(value).band * level;
        }
        return _formants.empty() ? value : vowel;
    }

private:
    const Layer& _layer;
    double _timbre;
    Filter _lowPass;
    Filter _highPass;
    Filter _bandPass;
    std::vector<std::pair<Filter, double>> _formants;
};

/// A quarter of a sine wave. A release and an attack of this shape that overlap keep noise at a steady power.
double Fade(double progress) {
    // Halfway, a release and an attack are both at 0.707, and the squares of the two add up to 1.
    return progress >= 1 ? 1 : std::sin(kPi / 2 * progress);
}

double Wobbled(const Wobble& wobble, double time) {
    // A depth of 0.1 swings the factor between 0.9 and 1.1, `rate` times a second.
    return wobble.depth == 0 ? 1 : 1 + wobble.depth * std::sin(2 * kPi * wobble.rate * time);
}

Samples Play(const Layer& layer, const Note& note, const Player& player, Dice& dice) {
    // A layer with a decay ignores the note's length: a decay of 0.2 sounds for 1.4 seconds plus
    // the release.
    const double seconds = (layer.decay ? *layer.decay * kDecaysHeard : note.length) + layer.release;
    Oscillator oscillator(layer.wave, dice);
    Tone tone(layer, player.timbre);
    Samples samples(SamplesIn(seconds));
    double frequency = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Holds for sample 0 too, so the frequency and the filters are set before their first use.
        if (i % kTuningInterval == 0) {
            // Scaling the vibrato's time by the timbre gives players of different timbre different
            // rates, so they do not waver in step.
            frequency =
                note.frequency * player.pitch * layer.pitch.At(time) * Wobbled(layer.vibrato, time * player.timbre);
            tone.Tune(time);
        }
        // The second fade counts back from the end and brings the sound down to nothing there,
        // even where a decay has not finished.
        const double envelope = Fade(time / layer.attack) * Fade((seconds - time) / layer.release) *
                                (layer.decay ? std::exp(-time / *layer.decay) : 1);
        samples[i] = tone(oscillator.Next(frequency)) * envelope * layer.level.At(time) * Wobbled(layer.tremolo, time);
    }
    return samples;
}

/// Each player comes in somewhere within an equal share of the time, so a crowd has no holes.
Player Cast(const Part& part, int index, Dice& dice) {
    const Scatter& scatter = part.scatter;
    // With `over` at 2 seconds and 4 players, player 1 starts between 0.5 and 1. Pitch and timbre
    // scatter in semitones, hence the division by 12, and `quieter` in decibels, which can only
    // lower the level. The braces fix the order of the draws.
    return {.delay = scatter.over * (index + dice.Between(0, 1)) / scatter.count,
            .pitch = std::exp2(dice.Between(-scatter.pitch, scatter.pitch) / 12),
            .timbre = std::exp2(dice.Between(-scatter.timbre, scatter.timbre) / 12),
            .level = part.level * FromDecibels(-dice.Between(0, scatter.quieter)),
            .pan = std::clamp(part.pan + dice.Between(-scatter.width, scatter.width), -1.0, 1.0)};
}

void MixInto(Sound& sound, const Samples& samples, std::size_t start, const Player& player) {
    for (std::size_t channel = 0; channel < sound.size(); ++channel) {
        const double side = channel == 0 ? -player.pan : player.pan;
        // In the centre both channels get Fade(0.5), about 0.707, which keeps the total power the
        // same wherever the player stands. A single channel ignores the pan.
        const double level = player.level * (sound.size() == 1 ? 1 : Fade((1 + side) / 2));
        Samples& mixed = sound[channel];
        // Only ever grows, filling with silence. Each call treats every channel alike, so they
        // stay equally long, as later steps expect.
        mixed.resize(std::max(mixed.size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            mixed[start + i] += samples[i] * level;
        }
    }
}

} // namespace

Sound Perform(const Recipe& recipe) {
    Sound sound(recipe.stereo ? 2 : 1);
    Dice dice;
    for (const Part& part : recipe.parts) {
        for (int index = 0; index < part.scatter.count; ++index) {
            // Cast once for all the notes of the part, so a player keeps the same delay, tuning
            // and place throughout.
            const Player player = Cast(part, index, dice);
            for (const Note& note : part.notes) {
                for (const Layer& layer : part.layers) {
                    MixInto(sound, Play(layer, note, player, dice), SamplesIn(note.start + player.delay), player);
                }
            }
        }
    }
    return sound;
}

} // namespace quendrix::synth
