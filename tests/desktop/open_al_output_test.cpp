/*
 * Plays the game's sounds into a loopback output and judges the samples it renders: their
 * loudness, side, smoothness and length. The fixture provides the output to the engine before a
 * test's body runs. Its helpers then alternate one game frame with a sixtieth of a second of
 * mixing, so that game time and heard time advance together. One helper boils the samples down to
 * peaks, the other keeps the left channel for comparison sample by sample.
 */
#include "desktop/audio/open_al_output.h"

#include <malloc.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/playlist_controller.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace quendrix::desktop {
namespace {

using engine::Audio;

class OpenAlOutputTest : public support::EngineTest {
protected:
    // Counted per channel; the rendered samples hold twice as many values, left and right in turn.
    static constexpr int kSamplesPerFrame = OpenAlOutput::kLoopbackRate / 60;
    static constexpr float kSilence = 1e-4F;

    struct Heard {
        float left = 0;
        float right = 0;
        /// The largest step from one sample to the next.
        float step = 0;

        float Peak() const { return std::max(left, right); }
    };

    // The member initializer of _output has already run here, so the engine is given an opened
    // output.
    OpenAlOutputTest() { engine::Provide<engine::AudioOutput>(_output); }

    // Rounds the time to whole frames, so 0.1 seconds are 6 frames. The peaks start from zero at
    // each call, but the last sample is carried over from the call before.
    Heard Listen(double seconds) {
        Heard heard;
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            RunFrames();
            const std::vector<float> samples = _output->Render(kSamplesPerFrame);
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.left = std::max(heard.left, std::abs(samples[i]));
                heard.right = std::max(heard.right, std::abs(samples[i + 1]));
                // The exchange stores the new sample and yields the previous one, so a jump
                // between two buffers or two calls counts as well. Only the left channel is
                // measured.
                heard.step = std::max(heard.step, std::abs(samples[i] - std::exchange(_lastSample, samples[i])));
            }
        }
        return heard;
    }

    /// The left channel of what is heard over that many frames of the game.
    std::vector<float> Record(int frames) {
        std::vector<float> left;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            const std::vector<float> samples = _output->Render(kSamplesPerFrame);
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                left.push_back(samples[i]);
            }
        }
        return left;
    }

    // Instantiates the template anew at each call, so a test that needs the same controller again
    // keeps the reference.
    engine::PlaylistController& Crowd() {
        return *engine::Template("audio/playlists")
                    .Instantiate()
                    .Find("StadiumAmbiance")
                    ->GetComponent<engine::PlaylistController>();
    }

    std::shared_ptr<OpenAlOutput> _output = OpenAlOutput::OpenLoopback();

private:
    // Zero at first, as if silence came before. Only Listen updates it; Record and a direct Render
    // do not.
    float _lastSample = 0;
};

TEST_F(OpenAlOutputTest, ASoundIsHeardFromItsSideAndEnds) {
    Load("{name: Camera, components: {Camera: {}}}");
    engine::Object& ball = engine::Object::Create("Ball");
    ball.SetPosition({10, 0, 20});
    Audio::PlayFollowing("Shoot", ball);

    const Heard shot = Listen(1);
    EXPECT_GT(shot.right, 0.2);
    EXPECT_GT(shot.right, 1.5 * shot.left);
    EXPECT_LT(Listen(0.2).Peak(), kSilence);
}

TEST_F(OpenAlOutputTest, EverythingAtOnceDoesNotClip) {
    for (const auto& [name, group] : engine::Assets::Load<engine::SoundBank>("audio/buses")->groups) {
        for (int i = 0; i < group.voices; ++i) {
            Audio::Play(name);
        }
    }
    // The lower bound proves that the mix is really loud, without which staying within 1 would
    // show nothing.
    EXPECT_THAT(Listen(2).Peak(), testing::AllOf(testing::Gt(0.7), testing::Le(1)));
}

TEST_F(OpenAlOutputTest, ALoopGoesOnAndIsMutedPausedAndStoppedWithoutAClick) {
    Audio::Play("Acceleration_2_Loop");
    // The loop's own largest step is the yardstick: cutting it off in the middle of a wave could
    // jump further than that.
    const float ownStep = Listen(2.4).step;
    // Each entry silences on true and brings the sound back on false. The cast to void gives both
    // branches of the conditional the same type.
    const std::function<void(bool)> silencers[] = {
        Audio::SetEverythingMuted, [&](bool off) { App().SetPaused(off); },
        [](bool off) { off ? Audio::Stop("Acceleration_2_Loop") : void(Audio::Play("Acceleration_2_Loop")); }};

    for (const auto& silence : silencers) {
        EXPECT_GT(Listen(0.3).Peak(), 0.05);
        silence(true);
        // The first 0.1 seconds leave room for a fade, which must be smooth; only after them is
        // silence demanded.
        EXPECT_LE(Listen(0.1).step, ownStep);
        EXPECT_LT(Listen(0.5).Peak(), kSilence);
        silence(false);
    }
}

TEST_F(OpenAlOutputTest, TheCrowdComesRoundWithoutAClick) {
    auto& crowd = Crowd();
    const double loopSeconds = engine::SoundClip::Load("loops/stadium").Seconds();
    crowd.Play("StadiumAmbiance");
    const std::vector<float> heard = Record(static_cast<int>(std::ceil((loopSeconds + 0.2) * 60)));

    // A click is a sharp bend of the wave; the crowd itself bends no more sharply where it comes round than nearby.
    const auto bend = [&heard](std::size_t at) { return std::abs(heard[at - 1] - 2 * heard[at] + heard[at + 1]); };
    // The loopback mixes at the clips' own rate, so the loop comes round on this very sample.
    const auto wrap = static_cast<std::size_t>(std::lround(loopSeconds * OpenAlOutput::kLoopbackRate));
    float atTheWrap = 0;
    float nearby = 0;
    // A steady rise such as 0.1, 0.2, 0.3 bends by 0, while 0.1, 0.2, 0.1 bends by 0.2. The bend
    // reads one sample to either side, so the recording must reach beyond wrap + 2000.
    for (std::size_t at = wrap - 2000; at < wrap + 2000; ++at) {
        // The 15 samples from wrap - 7 to wrap + 7 count as the wrap, the others as nearby.
        float& peak = at + 8 > wrap && at < wrap + 8 ? atTheWrap : nearby;
        peak = std::max(peak, bend(at));
    }
    EXPECT_GT(nearby, 0.001F) << "the crowd is heard";
    EXPECT_LE(atTheWrap, nearby);
    // The projection only steers the comparison; the result is the sample itself with its sign,
    // hence the std::abs below.
    const auto after = std::ranges::max(heard | std::views::drop(wrap + 8), {}, [](float s) { return std::abs(s); });
    EXPECT_GT(std::abs(after), 0.05F) << "and goes on";
}

TEST_F(OpenAlOutputTest, TheCrowdIsHeardSampleForSampleAsItsClipAcrossTheSeam) {
    const engine::SoundClip& clip = engine::SoundClip::Load("loops/stadium");
    ASSERT_GE(clip.Frames(), OpenAlOutput::kStreamedFrames) << "the crowd is long enough to be streamed";
    // With equal rates nothing is resampled, which an exact comparison needs.
    ASSERT_EQ(clip.SampleRate(), OpenAlOutput::kLoopbackRate);
    const std::vector<std::int16_t> samples = clip.ReadSamples();
    Crowd().Play("StadiumAmbiance");
    const std::vector<float> heard = Record(static_cast<int>(std::ceil((clip.Seconds() + 2) * 60)));

    // Once it has faded in, the crowd is its clip's left channel at full volume, frame for frame, and comes round to
    // its first frame straight after its last. The limiter looks a little ahead, which delays everything alike.
    const auto worstFrom = [&](std::size_t from, std::size_t to, std::size_t delay) {
        float worst = 0;
        for (std::size_t at = from; at < to; ++at) {
            // The remainder brings the clip back to its first frame: with 100000 frames and a
            // delay of 100, sample 100100 is compared with frame 0. Doubling the index picks the
            // left channel, and the division maps 16 bits to -1 to 1, so -16384 becomes -0.5. The
            // index must not be below the delay, or the unsigned subtraction would wrap.
            worst = std::max(worst, std::abs(heard[at] - samples[((at - delay) % clip.Frames()) * 2] / 32768.0F));
        }
        return worst;
    };
    const std::size_t faded = 2 * OpenAlOutput::kLoopbackRate;
    const auto delays = std::views::iota(std::size_t{0}, std::size_t{512});
    // Tries delays from 0 to 511 and takes the one that fits 4096 frames best. That single delay
    // must then fit all the rest.
    const std::size_t delay =
        *std::ranges::min_element(delays, {}, [&](std::size_t d) { return worstFrom(faded, faded + 4096, d); });
    EXPECT_LT(worstFrom(faded, heard.size(), delay), 1e-6F) << "delayed by " << delay;
}

TEST_F(OpenAlOutputTest, ALongSoundIsHeardToItsEndAndOnceOnly) {
    const engine::SoundClip& clip = engine::SoundClip::Load("interface/countdown_clock");
    ASSERT_GE(clip.Frames(), OpenAlOutput::kStreamedFrames);
    const double seconds = clip.Seconds();
    Audio::Play("Countdown_2");
    // For a clip of 10 seconds, this skips to 9.4, the next call listens until 9.9, and the one
    // after passes the end at 10.2. A repeat would be heard in the last second.
    Listen(seconds - 0.6);
    EXPECT_GT(Listen(0.5).Peak(), 0.1) << "still heard near its end";
    Listen(0.3);
    EXPECT_LT(Listen(1).Peak(), kSilence);
}

TEST_F(OpenAlOutputTest, AStreamedLoopThatRunsDryDuringALongFrameIsHeardAgainAfterIt) {
    Crowd().Play("StadiumAmbiance");
    EXPECT_GT(Listen(2).Peak(), 0.05);
    // Three seconds mixed with no frame of the game to refill the stream.
    _output->Render(3 * OpenAlOutput::kLoopbackRate);
    EXPECT_GT(Listen(0.3).Peak(), 0.05);
}

TEST_F(OpenAlOutputTest, TheCrowdHoldsAFewSmallBuffersAndHandsThemBack) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps the heap to itself";
#endif
    engine::PlaylistController& crowd = Crowd();
    // Large blocks are mapped outside the ordinary heap and counted in hblkhd, so both figures are
    // added. The result is signed because the difference may be negative.
    const auto held = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
    };
    // Taken after the playlists are instantiated, so that their own memory is not counted.
    const std::ptrdiff_t before = held();
    // Each round starts the crowd and gives it three seconds to be released after the pause. If
    // every round kept its stream, eight quarters would make 2 MiB, twice the limit.
    for (int i = 0; i < 8; ++i) {
        crowd.Play("StadiumAmbiance");
        Listen(0.5);
        Audio::PausePlaylists();
        Listen(3);
    }
    // The whole clip would be 5.4 MiB, and each voice's stream is a quarter of 1 MiB.
    EXPECT_LT(held() - before, 1 << 20);
}

TEST_F(OpenAlOutputTest, SourcesAreHandedBackSoThatALongGameIsStillHeard) {
    // One tap a frame for five seconds; sources that were never handed back would pile up until
    // none was left for the final tap.
    for (int i = 0; i < 300; ++i) {
        Audio::Play("BallTap");
        Listen(1.0 / 60);
    }
    Listen(0.5);
    Audio::Play("BallTap");
    EXPECT_GT(Listen(0.1).Peak(), 0.05);
}

} // namespace
} // namespace quendrix::desktop
