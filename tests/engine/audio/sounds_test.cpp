/*
 * Measures the game's sound files themselves: loudness, peaks, clicks, loop seams and channel
 * counts. The helpers turn interleaved 16-bit samples into one channel's wave, into levels over a
 * sliding window, or into the bend at one sample. The tests compare those figures with fixed
 * limits, so a changed sound that falls outside them fails here. The last test cuts a file short
 * and expects loading to fail.
 */
#include "engine/assets/assets.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_clip.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::engine {
namespace {

using Samples = std::vector<double>;

/// What the synthesiser made of the recipes.
class SoundsTest : public support::EngineTest {
protected:
    static Samples Channel(const SoundClip& clip, int channel) {
        const std::vector<std::int16_t> interleaved = clip.ReadSamples();
        Samples samples;
        // Samples of the channels alternate, so one channel is found by starting at its number and
        // stepping by the channel count.
        for (std::size_t i = channel; i < interleaved.size(); i += clip.Channels()) {
            samples.push_back(interleaved[i] / 32768.0);
        }
        return samples;
    }

    /// The level of every stretch of `seconds`, a tenth of that apart, in decibels below full scale.
    static Samples Levels(const SoundClip& clip, double seconds) {
        const std::vector<std::int16_t> interleaved = clip.ReadSamples();
        const auto frames = static_cast<std::size_t>(seconds * clip.SampleRate());
        const std::size_t window = frames * clip.Channels();
        // Running totals: entry i holds the energy of the first i samples, so any window's energy
        // is a single subtraction.
        Samples energy{0};
        for (const double sample : interleaved) {
            energy.push_back(energy.back() + sample * sample / (32768.0 * 32768.0));
        }
        Samples levels;
        // The first window is measured even if the clip is shorter than it. `seconds` must cover
        // at least ten samples, or the step would be zero.
        for (std::size_t from = 0; from == 0 || from + window < energy.size(); from += window / 10) {
            const double sum = energy[std::min(from + window, energy.size() - 1)] - energy[from];
            // The energy of the channels is added together and divided by the window's full
            // length, so a clip shorter than the window reads as quieter. A steady mono level of
            // 0.5 gives 10 * log10(0.25), about -6.
            levels.push_back(10 * std::log10(sum / static_cast<double>(frames)));
        }
        return levels;
    }

    /// How sharply the wave bends at a sample, taking its end round to its start. A click is a sharp bend.
    static double Bend(const Samples& wave, std::size_t at) {
        const std::size_t size = wave.size();
        // The second difference: 0, 0.1, 0.2 is straight and gives 0, while 0, 0.2, 0 gives 0.4.
        // Adding size before subtracting 1 keeps the unsigned index from wrapping below zero. The
        // wave must not be empty.
        return std::abs(wave[(at + size - 1) % size] - 2 * wave[at] + wave[(at + 1) % size]);
    }
};

TEST_F(SoundsTest, EverySoundIsEvenlyLoudAndNeitherClipsNorClicks) {
    const std::vector<std::string> files = Assets::List("sounds", ".wav");
    // Without this, an empty list would let the test pass with nothing checked.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const SoundClip clip(*Assets::Locate(file + ".wav"));
        // Compares the loudest stretch rather than the average, so pauses and tails do not count
        // against a sound.
        EXPECT_NEAR(std::ranges::max(Levels(clip, 0.2)), -19, 2.5);

        for (int channel = 0; channel < clip.Channels(); ++channel) {
            const Samples wave = Channel(clip, channel);
            double peak = 0;
            double sum = 0;
            double sharpest = 0;
            for (std::size_t i = 0; i < wave.size(); ++i) {
                peak = std::max(peak, std::abs(wave[i]));
                sum += wave[i];
                sharpest = std::max(sharpest, Bend(wave, i));
            }
            EXPECT_LT(peak, 0.8);
            EXPECT_NEAR(sum / static_cast<double>(wave.size()), 0, 0.001);
            EXPECT_LT(sharpest, 0.15);
            // A loop runs on into its own start, so it need not begin and end at silence; Bend
            // already covers its joint.
            if (!file.starts_with("sounds/loops/")) {
                EXPECT_NEAR(wave.front(), 0, 0.001);
                EXPECT_NEAR(wave.back(), 0, 0.001);
            }
        }
    }
}

TEST_F(SoundsTest, LoopsHaveNoSeam) {
    for (const char* name : {"loops/stadium", "loops/fury", "loops/menu_music", "loops/match_music"}) {
        const SoundClip& clip = SoundClip::Load(name);
        for (int channel = 0; channel < clip.Channels(); ++channel) {
            const Samples wave = Channel(clip, channel);
            double nearby = 0;
            // Starts at 2 because the first and last samples are the two whose bend spans the
            // seam. They may bend no more than the sharpest of their neighbours on either side.
            for (std::size_t i = 2; i < 500; ++i) {
                nearby = std::max({nearby, Bend(wave, i), Bend(wave, wave.size() - i)});
            }
            EXPECT_LE(std::max(Bend(wave, 0), Bend(wave, wave.size() - 1)), nearby) << name;
        }
    }
}

TEST_F(SoundsTest, TheCrowdNeverDropsAwayNotEvenWhereItComesRound) {
    const Samples levels = Levels(SoundClip::Load("loops/stadium"), 0.25);

    EXPECT_NEAR(levels.front(), levels.back(), 2);
    EXPECT_LT(std::ranges::max(levels) - std::ranges::min(levels), 9);
}

TEST_F(SoundsTest, SoundsOfTheCharactersAreMonoSoThatTheyCanBePlaced) {
    for (const auto& [name, group] : Assets::Load<SoundBank>("audio/buses")->groups) {
        if (group.bus == "CharacterInteractions" || name == "Crossbar") {
            EXPECT_EQ(group.clip->Channels(), 1) << name;
        }
    }
}

TEST_F(SoundsTest, AFileThatIsCutShortIsRefused) {
    const support::TemporaryDirectory folder;
    const std::filesystem::path copy = folder.Path() / "cut.wav";
    std::filesystem::copy_file(SoundClip::Load("match/shot").File(), copy);
    // The larger size comes first, since growing the file again would pad it with zeros. At 1000
    // bytes samples are missing, at 10 even the header is incomplete.
    for (const std::uintmax_t size : {1000, 10}) {
        std::filesystem::resize_file(copy, size);
        // The braces matter: with round brackets the statement would declare a variable named
        // copy.
        EXPECT_THROW(SoundClip{copy}, AssetError);
    }
}

} // namespace
} // namespace quendrix::engine
