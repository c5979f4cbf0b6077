/*
 * Drives the audio system frame by frame and inspects the voices it hands to its output. The
 * fixture provides an output that keeps the latest set of voices, so a test plays or stops
 * something, runs frames and then reads gain, pan, pitch or offset. Frames have to run in between,
 * because the voices change only when the output is presented with new ones.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/playlist_controller.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/engine_test.h"
#include "support/sound_record.h"

namespace quendrix::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct LastPresented final : AudioOutput {
    std::vector<OutputVoice> voices;

    // Copies the voices so that they can be read after the call; each call replaces the previous
    // set.
    void Present(std::span<const OutputVoice> now) override { voices.assign(now.begin(), now.end()); }
};

class AudioTest : public support::EngineTest {
protected:
    AudioTest() { Provide<AudioOutput>(_output); }

    const std::vector<OutputVoice>& Voices() const { return _output->voices; }

    // The reference points into the list that the next presented frame overwrites, so a test that
    // compares across frames must copy what it needs. With no voice, at() throws instead of
    // reading past the end.
    const OutputVoice& NextFrameVoice() {
        RunFrames();
        return Voices().at(0);
    }

    static PlaylistController& Ambiance() {
        return *Template("audio/playlists").Instantiate().Find("StadiumAmbiance")->GetComponent<PlaylistController>();
    }

private:
    std::shared_ptr<LastPresented> _output = std::make_shared<LastPresented>();
};

TEST_F(AudioTest, WithNoOutputASoundStillLastsItsLengthInRealTime) {
    Provide<AudioOutput>(nullptr);
    // Game time stands still from here, so only real time can bring the sound to its end.
    Time::SetTimeScale(0);
    // Made before the first Play so that it sees both sounds start.
    const support::SoundRecord record;
    Audio::Play("Victory");
    Audio::Play("Acceleration_2_Loop");

    RunFor(SoundClip::Load("rewards/victory").Seconds() - 0.1);
    EXPECT_TRUE(Audio::IsPlaying("Victory"));
    RunFor(0.2);
    EXPECT_FALSE(Audio::IsPlaying("Victory"));
    EXPECT_TRUE(Audio::IsPlaying("Acceleration_2_Loop"));
    EXPECT_THAT(record.Groups(), ElementsAre("Victory", "Acceleration_2_Loop"));
}

TEST_F(AudioTest, AStallDoesNotEatTheSoundThatWasStartedBeforeIt) {
    Audio::Play("CommonButton");
    // A single frame of two seconds. Were all of it counted as playing time, a short click would
    // be over before it was heard.
    RunFrames(1, 2.0);
    RunFrames();
    EXPECT_THAT(Voices(), SizeIs(1));
}

TEST_F(AudioTest, VoicesOverlapUpToTheirLimitAndVaryWithoutTouchingTheGamesChance) {
    // A copy, not a reference: it draws the same next number as the game's source only if playing
    // the sounds drew nothing from that source.
    RandomSource untouched = Random();
    for (int i = 0; i < 10; ++i) {
        Audio::Play("Shoot");
    }
    RunFrames();

    ASSERT_THAT(Voices(), SizeIs(3));
    EXPECT_NE(Voices()[0].pitch, Voices()[1].pitch);
    EXPECT_EQ(Random().NextBits(), untouched.NextBits());
}

TEST_F(AudioTest, StoppingTheInterfaceBusFadesTheCountdownAndSparesTheWhistle) {
    Audio::Play("Countdown_1");
    const float full = NextFrameVoice().gain;
    Audio::Play("StartWhistle");
    Audio::StopBus("UI");

    EXPECT_FALSE(Audio::IsPlaying("Countdown_1"));
    // The sound counts as stopped at once, yet its voice is still presented with a falling gain. A
    // tenth of a second later only the whistle is left.
    EXPECT_THAT(NextFrameVoice().gain, testing::AllOf(testing::Gt(0), testing::Lt(full)));
    RunFor(0.1);
    EXPECT_THAT(Voices(), SizeIs(1));
    EXPECT_TRUE(Audio::IsPlaying("StartWhistle"));
    EXPECT_THROW(Audio::StopBus("Nothing"), std::invalid_argument);
    EXPECT_THROW(Audio::Play("Nothing"), std::invalid_argument);
}

TEST_F(AudioTest, EachSwitchSilencesWhateverTheOthersSay) {
    const std::function<void(bool)> switches[] = {Audio::SetEverythingMuted,
                                                  [](bool off) { Audio::SetGroupMuted("Acceleration_2_Loop", off); },
                                                  [](bool off) { Audio::SetListenerVolume(off ? 0 : 1); }};
    for (const auto& silence : switches) {
        silence(true);
        for (const auto& other : switches) {
            // Compared by address, since std::function objects cannot be compared with each other.
            // Switching the others off must not undo the one that is on.
            if (&other != &silence) {
                other(false);
            }
        }
        EXPECT_FALSE(Audio::Play("Acceleration_2_Loop").audible);
        EXPECT_EQ(NextFrameVoice().gain, 0);
        silence(false);
        // Leaves time for the gain to rise again before it is checked.
        RunFor(0.1);
        EXPECT_GT(NextFrameVoice().gain, 0);
    }
}

TEST_F(AudioTest, APlacedSoundFollowsItsObjectAndOutlivesIt) {
    Load("{name: Camera, components: {Camera: {}}}");
    Object& ball = Object::Create("Ball");
    ball.SetPosition({-10, 0, 10});
    Audio::PlayFollowing("Crossbar", ball);
    const OutputVoice near = NextFrameVoice();
    EXPECT_LT(near.pan, -0.5);

    ball.SetPosition({80, 0, 0});
    // Presents the new position before the object goes, as that is the last one the sound can take
    // from it.
    RunFrames();
    ball.Destroy();
    RunFrames(2);
    EXPECT_FLOAT_EQ(Voices().at(0).pan, 1);
    // At 80 units, straight to the right, the gain is half of what it was at about 14 units.
    EXPECT_FLOAT_EQ(Voices().at(0).gain, near.gain / 2);
}

TEST_F(AudioTest, APlaylistFadesInOnceAndTakesUpWhereItWasPaused) {
    PlaylistController& ambiance = Ambiance();
    ambiance.SetVolume(0.5F);
    ambiance.Play("StadiumAmbiance");
    EXPECT_LT(NextFrameVoice().gain, 0.05);
    RunFor(3);

    const std::uint64_t id = Voices().at(0).id;
    Audio::PausePlaylists();
    ambiance.Play("StadiumAmbiance");
    // The second call must change nothing: the voice keeps its id, and its gain is at full volume
    // rather than at the start of a new fade.
    ambiance.Play("StadiumAmbiance");
    EXPECT_EQ(NextFrameVoice().gain, 0.5F);
    EXPECT_THAT(Voices(), ElementsAre(testing::Field(&OutputVoice::id, id)));

    Audio::PausePlaylists();
    RunFor(5);
    EXPECT_FALSE(ambiance.IsPlaying());
    EXPECT_THAT(Voices(), IsEmpty());
    ambiance.Play("StadiumAmbiance");
    // The track had played 3 seconds and ran on briefly after the pause. Had it run through the
    // whole 5 seconds, the offset would be near 8.
    EXPECT_NEAR(NextFrameVoice().offset, 3 + 1.2, 0.1);

    RunFor(2);
    Audio::SetPlaylistsMuted(true);
    EXPECT_EQ(NextFrameVoice().gain, 0);
    ambiance.GetObject().Destroy();
    RunFor(2);
    EXPECT_THAT(Voices(), IsEmpty());
}

} // namespace
} // namespace quendrix::engine
