/*
 * Turns a recipe and a file of instruments into a WAV file: the notes are performed, given their
 * room if the recipe has one, mastered and written. Exceptions from any of these steps end in
 * main, which prints them after the recipe's path and returns 1.
 */
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "synth/mastering.h"
#include "synth/performance.h"
#include "synth/reverberation.h"

namespace quendrix::synth {
namespace {

/// Writes 16-bit PCM.
void WriteWave(const Sound& sound, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    // From here on a failed open or write throws and so reaches main.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    const auto put = [&](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            // Lowest byte first, as RIFF wants: 0x1234 in two bytes goes out as 34, 12.
            file.put(static_cast<char>(value >> (8 * i)));
        }
    };
    // The first channel's length stands for all, so there must be at least one and none may be
    // shorter.
    const std::size_t frames = sound.front().size();
    const std::size_t frameBytes = 2 * sound.size();

    file << "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data header,
    // then the samples.
    put(36 + frames * frameBytes, 4);
    file << "WAVEfmt ";
    put(16, 4); // The length of this chunk.
    put(1, 2);  // Uncompressed.
    put(sound.size(), 2);
    put(kSampleRate, 4);
    put(kSampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2);
    file << "data";
    put(frames * frameBytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Samples& channel : sound) {
            // The cast keeps the two's complement bits, so -1 is stored as 65535. Samples must lie
            // within -1 and 1.
            put(static_cast<std::uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
        }
    }
    // Closed by hand because a failed last flush throws here but would go unnoticed in the
    // destructor.
    file.close();
}

Sound Synthesize(const Recipe& recipe) {
    Sound sound = Perform(recipe);
    if (recipe.room) {
        Reverberate(sound, *recipe.room);
    }
    // Comes last, so that whatever the room adds counts towards the loudness and is wound into the
    // loop.
    Master(sound, recipe.loop);
    return sound;
}

} // namespace
} // namespace quendrix::synth

int main(int argc, char** argv) {
    using namespace quendrix::synth;
    if (argc != 4) {
        std::fputs("Usage: synthesize RECIPE.yaml INSTRUMENTS.yaml OUTPUT.wav\n", stderr);
        return 2;
    }
    try {
        WriteWave(Synthesize(ReadRecipe(argv[1], argv[2])), argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
}
