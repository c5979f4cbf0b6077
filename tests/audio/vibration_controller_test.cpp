/*
 * Sends one fixed series of vibration requests through the controller and compares what reached a
 * recording vibrator, once each for API level 26, API level 25 and the player's vibration setting
 * switched off. The fixture registers the recorder with the engine and initializes the stats
 * before a test body starts.
 */
#include "audio/vibration_controller.h"

#include "player/player_data.h"
#include "standins/recording_vibrator.h"
#include "stats/player_stats.h"
#include "support/engine_test.h"

namespace quendrix::audio {
namespace {

using enum VibrationIntensity;
using services::DefaultVibration;
using services::OneShotVibration;
using services::WaveformVibration;

class VibrationControllerTest : public support::EngineTest {
protected:
    using Vibrations = std::vector<services::Vibration>;

    VibrationControllerTest() {
        engine::Provide<services::Vibrator>(_vibrator);
        stats::PlayerStats::Initialize(player::PlayerData::Stats());
    }

    standins::RecordingVibrator& Vibrator() { return *_vibrator; }

    // Makes seven requests in a fixed order, so that a test can compare the whole record at once.
    // Soft and None leave no entry, hence the five entries in the expected lists.
    static void AskForEverything() {
        for (const VibrationIntensity intensity : {Default, Soft, Normal, Hard, None}) {
            VibrationController::Vibrate(intensity);
        }
        // At level 26 the amplitude -1 is expected to arrive as 127, the value that Normal also
        // uses.
        VibrationController::VibrateOneShot(10, -1);
        VibrationController::VibrateWaveform({5, 20}, {0, 200}, 1);
    }

private:
    // Member initializers run before the constructor's body, so the recorder exists by the time it
    // is provided.
    std::shared_ptr<standins::RecordingVibrator> _vibrator = std::make_shared<standins::RecordingVibrator>();
};

TEST_F(VibrationControllerTest, SendsDurationsAndAmplitudesAndNothingForSoftOrNone) {
    Vibrator().SetApiLevel(26);
    AskForEverything();

    EXPECT_EQ(Vibrator().Vibrations(),
              (Vibrations{DefaultVibration{}, OneShotVibration{125, 127}, OneShotVibration{250, 191},
                          OneShotVibration{10, 127}, WaveformVibration{{5, 20}, {0, 200}, 1}}));
    EXPECT_TRUE(VibrationController::HasAmplituideControl());
}

TEST_F(VibrationControllerTest, AnOlderDeviceIsSentNoAmplitudes) {
    Vibrator().SetApiLevel(25);
    // Hard lasts 250 in the test above, so 300 in the record shows that the set duration is used.
    VibrationController::SetHardDuration(300);
    AskForEverything();

    EXPECT_EQ(Vibrator().Vibrations(), (Vibrations{DefaultVibration{}, OneShotVibration{125}, OneShotVibration{300},
                                                   OneShotVibration{10}, WaveformVibration{{5, 20}, {}, 1}}));
    EXPECT_FALSE(VibrationController::HasAmplituideControl());
}

TEST_F(VibrationControllerTest, WithTheSettingOffOnlyCancelGetsThrough) {
    player::PlayerData::Instance().SetVibration(false);
    AskForEverything();
    VibrationController::Cancel();

    EXPECT_TRUE(Vibrator().Vibrations().empty());
    EXPECT_EQ(Vibrator().CancelCount(), 1);
}

} // namespace
} // namespace quendrix::audio
