#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

/// Makes the game's sounds from recipes. Times are in seconds and frequencies in hertz.
namespace quendrix::synth {

/// A positive value over time. It glides between its points by equal ratios, as the ear measures pitch and level.
struct Glide {
    std::map<double, double> points{{0, 1}};

    double At(double time) const;
};

enum class Wave { Sine, Triangle, Square, Saw, WhiteNoise, PinkNoise };

struct Wobble {
    double rate = 0;
    /// As a share of the value that wobbles.
    double depth = 0;
};

/// One oscillator with its filters and envelope.
struct Layer {
    Wave wave = Wave::Sine;
    /// Multiplies the note's frequency, which is 1 for a note without pitch.
    Glide pitch;
    Glide level;
    double attack = 0.003;
    /// A layer with a decay is struck: it falls by 1/e in this time, however long the note. Others are held.
    std::optional<double> decay;
    double release = 0.03;
    Wobble vibrato;
    Wobble tremolo;
    std::optional<Glide> lowPass;
    std::optional<Glide> highPass;
    std::optional<Glide> bandPass;
    /// The band's centre over its width.
    double sharpness = 1;
    /// Resonances side by side, from frequency to level: a vowel.
    std::map<double, double> formants;
};

struct Note {
    double start = 0;
    double length = 0;
    double frequency = 1;
};

/// Has many players play a part, each a little differently: a crowd.
struct Scatter {
    int count = 1;
    /// The time over which they come in.
    double over = 0;
    /// How far each player's pitch and filters may stray either way, in semitones.
    double pitch = 0;
    double timbre = 0;
    /// How much quieter a player may be, in decibels.
    double quieter = 0;
    /// How far to either side a player may stand, 0..1.
    double width = 0;
};

struct Part {
    std::vector<Layer> layers;
    std::vector<Note> notes;
    double level = 1;
    /// -1 is left, 1 right.
    double pan = 0;
    Scatter scatter;
};

struct Room {
    /// The time that an echo takes to fall by 60 dB.
    double seconds = 0;
    /// The reverberation's share of the result.
    double mix = 0;
};

struct Recipe {
    std::vector<Part> parts;
    std::optional<Room> room;
    /// The length of a sound that repeats. What rings past its end is heard at its start, so it has no seam.
    std::optional<double> loop;
    /// Only a mono sound can be placed in the scene.
    bool stereo = false;
};

/// `instruments` holds the named lists of layers that recipes share. Throws with the line of a mistake.
Recipe ReadRecipe(const std::filesystem::path& file, const std::filesystem::path& instruments);

} // namespace quendrix::synth
