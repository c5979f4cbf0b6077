#pragma once

#include <cstdint>
#include <vector>

namespace quendrix::services {
class Vibrator;
}

namespace quendrix::audio {

enum class VibrationIntensity { Default, Soft, Normal, Hard, None };

/// The game's one way to the vibrator. While the player's vibration setting is off, only `Cancel` gets through.
class VibrationController {
public:
    /// `Default` is the device's own buzz. Intensities below the configured threshold, and `None`, do nothing.
    static void Vibrate(VibrationIntensity intensity);
    /// An amplitude of -1 stands for `DefaultAmplitude`. Devices before `OreoOrHigher` are sent no amplitudes.
    static void VibrateOneShot(std::int64_t milliseconds, int amplitude);
    /// `repeat` is the timing to go back to at the end, or -1.
    static void VibrateWaveform(std::vector<std::int64_t> timings, int repeat);
    static void VibrateWaveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes, int repeat);
    static void Cancel();

    /// In milliseconds.
    static int GetSoftDuration();
    static int GetNormalDuration();
    static int GetHardDuration();
    static void SetSoftDuration(int milliseconds);
    static void SetNormalDuration(int milliseconds);
    static void SetHardDuration(int milliseconds);

    static int SDKVersion();
    static bool OreoOrHigher();
    static bool HasVibrator();
    static bool HasAmplituideControl();
    static int DefaultAmplitude();
    static services::Vibrator& VibratorService();
};

} // namespace quendrix::audio
