#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace quendrix::engine {

struct Field;

/// A sound file as the synthesiser writes it: 16-bit samples after a plain WAV header. Only the header is read until
/// an output asks for the samples.
class SoundClip {
public:
    /// The sound made from assets/sounds/<name>.yaml. It lasts as long as the application.
    static const SoundClip& Load(const std::string& name);

    /// Throws when the file is not of that form.
    explicit SoundClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return _file; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// A frame holds one sample of each channel.
    std::size_t Frames() const { return _sampleCount / _channels; }
    double Seconds() const { return static_cast<double>(Frames()) / _sampleRate; }
    /// With the channels interleaved.
    std::vector<std::int16_t> ReadSamples() const;
    /// Fills `samples` with the frames from `firstFrame` on, channels interleaved, and returns how many frames it read:
    /// fewer than fit where the clip ends first.
    std::size_t ReadFrames(std::size_t firstFrame, std::span<std::int16_t> samples) const;

private:
    std::filesystem::path _file;
    int _channels = 0;
    int _sampleRate = 0;
    std::size_t _sampleCount = 0;
};

/// A sound by its name.
void Decode(const Field& field, const SoundClip*& clip);

} // namespace quendrix::engine
