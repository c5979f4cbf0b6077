#include "desktop/audio/open_al_output.h"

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
    static constexpr int kSamplesPerFrame = OpenAlOutput::kLoopbackRate / 60;
    static constexpr float kSilence = 1e-4F;

    struct Heard {
        float left = 0;
        float right = 0;
        /// The largest step from one sample to the next.
        float step = 0;

        float Peak() const { return std::max(left, right); }
    };

    OpenAlOutputTest() { engine::Provide<engine::AudioOutput>(_output); }

    Heard Listen(double seconds) {
        Heard heard;
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            RunFrames();
            const std::vector<float> samples = _output->Render(kSamplesPerFrame);
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.left = std::max(heard.left, std::abs(samples[i]));
                heard.right = std::max(heard.right, std::abs(samples[i + 1]));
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

private:
    std::shared_ptr<OpenAlOutput> _output = OpenAlOutput::OpenLoopback();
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
    EXPECT_THAT(Listen(2).Peak(), testing::AllOf(testing::Gt(0.7), testing::Le(1)));
}

TEST_F(OpenAlOutputTest, ALoopGoesOnAndIsMutedPausedAndStoppedWithoutAClick) {
    Audio::Play("Acceleration_2_Loop");
    const float ownStep = Listen(2.4).step;
    const std::function<void(bool)> silencers[] = {
        Audio::SetEverythingMuted, [&](bool off) { App().SetPaused(off); },
        [](bool off) { off ? Audio::Stop("Acceleration_2_Loop") : void(Audio::Play("Acceleration_2_Loop")); }};

    for (const auto& silence : silencers) {
        EXPECT_GT(Listen(0.3).Peak(), 0.05);
        silence(true);
        EXPECT_LE(Listen(0.1).step, ownStep);
        EXPECT_LT(Listen(0.5).Peak(), kSilence);
        silence(false);
    }
}

TEST_F(OpenAlOutputTest, TheCrowdComesRoundWithoutAClick) {
    auto& crowd = *engine::Template("audio/playlists")
                       .Instantiate()
                       .Find("StadiumAmbiance")
                       ->GetComponent<engine::PlaylistController>();
    const double loopSeconds = engine::SoundClip::Load("loops/stadium").Seconds();
    crowd.Play("StadiumAmbiance");
    const std::vector<float> heard = Record(static_cast<int>(std::ceil((loopSeconds + 0.2) * 60)));

    // A click is a sharp bend of the wave; the crowd itself bends no more sharply where it comes round than nearby.
    const auto bend = [&heard](std::size_t at) { return std::abs(heard[at - 1] - 2 * heard[at] + heard[at + 1]); };
    // The loopback mixes at the clips' own rate, so the loop comes round on this very sample.
    const auto wrap = static_cast<std::size_t>(std::lround(loopSeconds * OpenAlOutput::kLoopbackRate));
    float atTheWrap = 0;
    float nearby = 0;
    for (std::size_t at = wrap - 2000; at < wrap + 2000; ++at) {
        float& peak = at + 8 > wrap && at < wrap + 8 ? atTheWrap : nearby;
        peak = std::max(peak, bend(at));
    }
    EXPECT_GT(nearby, 0.001F) << "the crowd is heard";
    EXPECT_LE(atTheWrap, nearby);
    const auto after = std::ranges::max(heard | std::views::drop(wrap + 8), {}, [](float s) { return std::abs(s); });
    EXPECT_GT(std::abs(after), 0.05F) << "and goes on";
}

TEST_F(OpenAlOutputTest, SourcesAreHandedBackSoThatALongGameIsStillHeard) {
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
