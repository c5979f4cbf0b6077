/*
 * Builds vibration requests and hands them to the vibrator service. The intensity, one-shot and
 * waveform calls all end in `SendVibration`, which checks the player's setting. Durations live in
 * shared engine state, so a setter affects every later call to `Vibrate`. Amplitudes depend on the
 * device's API level, which is asked of the service each time.
 */
#include "audio/vibration_controller.h"

#include "engine/core/math.h"
#include "engine/core/state.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "services/vibrator.h"

namespace quendrix::audio {
namespace {

// Doubles as a request for the default and as what `DefaultAmplitude` returns on devices that take
// no amplitude.
constexpr int kUnsetAmplitude = -1;
constexpr int kMiddleAmplitude = 127;

// `Default` and `None` have no entry, and `Vibrate` relies on that to ignore `None`.
struct VibrationDurations {
    std::map<VibrationIntensity, int> milliseconds{
        {VibrationIntensity::Soft, 50}, {VibrationIntensity::Normal, 125}, {VibrationIntensity::Hard, 250}};
};

std::map<VibrationIntensity, int>& Durations() {
    return engine::State<VibrationDurations>().milliseconds;
}

// The setting is read at each request, so a change counts from the next vibration on.
void SendVibration(const services::Vibration& vibration) {
    if (player::PlayerData::Instance().Vibration()) {
        VibrationController::VibratorService().Vibrate(vibration);
    }
}

} // namespace

void VibrationController::Vibrate(VibrationIntensity intensity) {
    // The order of the enumerators matters: Soft is 1, Normal 2 and Hard 3, and these numbers are
    // both compared with the threshold and used to scale the amplitude.
    const int level = static_cast<int>(intensity);
    if (intensity == VibrationIntensity::Default) {
        SendVibration(services::DefaultVibration{});
    } else if (level >= player::GameConfig::Instance().HandHeldVibrationThreshold() &&
               Durations().contains(intensity)) {
        // With the default of 127, Soft gives 63.5, rounded up to 64, Normal gives 127, and Hard
        // gives 190.5, rounded up to 191. On older devices the result is meaningless, but
        // `VibrateOneShot` drops it.
        VibrateOneShot(Durations().at(intensity), engine::CeilToInt(level * 0.5 * DefaultAmplitude()));
    }
}

void VibrationController::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    services::OneShotVibration shot{milliseconds};
    if (OreoOrHigher()) {
        shot.amplitude = amplitude == kUnsetAmplitude ? DefaultAmplitude() : amplitude;
    }
    SendVibration(shot);
}

void VibrationController::VibrateWaveform(std::vector<std::int64_t> timings, int repeat) {
    VibrateWaveform(std::move(timings), {}, repeat);
}

void VibrationController::VibrateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes, int repeat) {
    // The timings and the repeat are kept, so older devices still get the rhythm. The vector is
    // the function's own copy, and clearing it does not touch the caller's.
    if (!OreoOrHigher()) {
        amplitudes.clear();
    }
    SendVibration(services::WaveformVibration{std::move(timings), std::move(amplitudes), repeat});
}

// Goes round `SendVibration`, so a running vibration can still be stopped after the player has
// turned the setting off.
void VibrationController::Cancel() {
    VibratorService().Cancel();
}

int VibrationController::GetSoftDuration() {
    return Durations().at(VibrationIntensity::Soft);
}

int VibrationController::GetNormalDuration() {
    return Durations().at(VibrationIntensity::Normal);
}

int VibrationController::GetHardDuration() {
    return Durations().at(VibrationIntensity::Hard);
}

void VibrationController::SetSoftDuration(int milliseconds) {
    // `at` changes an existing entry and would throw on a missing one. The three entries are there
    // from the start, and nothing here removes them.
    Durations().at(VibrationIntensity::Soft) = milliseconds;
}

void VibrationController::SetNormalDuration(int milliseconds) {
    Durations().at(VibrationIntensity::Normal) = milliseconds;
}

void VibrationController::SetHardDuration(int milliseconds) {
    Durations().at(VibrationIntensity::Hard) = milliseconds;
}

int VibrationController::SDKVersion() {
    return VibratorService().ApiLevel();
}

bool VibrationController::OreoOrHigher() {
    return SDKVersion() >= services::Vibrator::kAmplitudeApiLevel;
}

bool VibrationController::HasVibrator() {
    return VibratorService().HasVibrator();
}

// Older devices answer false without the service being asked.
bool VibrationController::HasAmplituideControl() {
    return OreoOrHigher() && VibratorService().HasAmplitudeControl();
}

int VibrationController::DefaultAmplitude() {
    return OreoOrHigher() ? kMiddleAmplitude : kUnsetAmplitude;
}

services::Vibrator& VibrationController::VibratorService() {
    return engine::Service<services::Vibrator>();
}

} // namespace quendrix::audio
