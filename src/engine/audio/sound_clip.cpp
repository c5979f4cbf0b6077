/*
 * Reads WAV files of one fixed layout, a 44-byte header with 16-bit samples straight after it.
 * Load keeps one clip per name, whose constructor checks the header and the file's size. The two
 * read methods reopen the file on each call and skip the header, so a clip holds no samples
 * itself.
 */
#include "engine/audio/sound_clip.h"

#include <bit>
#include <fstream>

#include "engine/assets/assets.h"

namespace quendrix::engine {
namespace {

// Header and samples are copied from the file straight into integers, and WAV stores them with the
// low byte first.
static_assert(std::endian::native == std::endian::little);

// Each member falls on its natural alignment, so there is no padding and sizeof is the 44 bytes
// that the readers skip.
struct WaveHeader {
    char riff[4];
    std::uint32_t riffBytes;
    char waveFormat[8];
    std::uint32_t formatBytes;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t frameBytes;
    std::uint16_t sampleBits;
    char data[4];
    std::uint32_t dataBytes;

    // A file with another chunk before its samples is refused too, because "data" is then not at
    // the expected place.
    bool IsPlain() const {
        return std::string_view(waveFormat, 8) == "WAVEfmt " && std::string_view(data, 4) == "data" && encoding == 1 &&
               sampleBits == 16 && (channels == 1 || channels == 2) && sampleRate > 0 && dataBytes > 0;
    }
};

// A map does not move its elements, so references handed out earlier survive later loads.
struct LoadedClips {
    std::map<std::string, SoundClip> clips;
};

std::string FileOf(const std::string& name) {
    return "sounds/" + name + ".wav";
}

} // namespace

const SoundClip& SoundClip::Load(const std::string& name) {
    const std::optional<std::filesystem::path> file = Assets::Locate(FileOf(name));
    if (!file) {
        throw AssetError(FileOf(name) + ": there is no such sound");
    }
    // A clip is constructed, and its header read, only for a name not loaded before.
    return State<LoadedClips>().clips.try_emplace(name, *file).first->second;
}

SoundClip::SoundClip(std::filesystem::path file) : _file(std::move(file)) {
    WaveHeader header{};
    if (!std::ifstream(_file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header) ||
        !header.IsPlain() || std::filesystem::file_size(_file) < sizeof header + header.dataBytes) {
        throw AssetError(_file.string() + ": not a whole 16-bit WAV file");
    }
    _channels = header.channels;
    _sampleRate = static_cast<int>(header.sampleRate);
    // Counts the samples of both channels: 8 bytes of stereo are 4 samples but 2 frames.
    _sampleCount = header.dataBytes / sizeof(std::int16_t);
}

std::vector<std::int16_t> SoundClip::ReadSamples() const {
    std::vector<std::int16_t> samples(_sampleCount);
    std::ifstream(_file, std::ios::binary)
        .seekg(sizeof(WaveHeader))
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(std::span(samples).size_bytes()));
    return samples;
}

std::size_t SoundClip::ReadFrames(std::size_t firstFrame, std::span<std::int16_t> samples) const {
    // With 100 stereo frames, `firstFrame` 90 and room for 40 samples, this is min(20, 10) = 10.
    // The inner min keeps a start past the end from wrapping round below zero; it yields 0 frames.
    const std::size_t frames = std::min(samples.size() / _channels, Frames() - std::min(firstFrame, Frames()));
    if (frames == 0) {
        return 0;
    }
    const auto start = static_cast<std::streamoff>(sizeof(WaveHeader) + firstFrame * _channels * sizeof(std::int16_t));
    std::ifstream(_file, std::ios::binary)
        .seekg(start)
        .read(reinterpret_cast<char*>(samples.data()),
              static_cast<std::streamsize>(samples.first(frames * _channels).size_bytes()));
    return frames;
}

void Decode(const Field& field, const SoundClip*& clip) {
    // Checked before Load so that the failure is reported against the field that names the sound.
    if (!Assets::Exists(FileOf(field.Text()))) {
        field.Fail("there is no sound '" + field.Text() + "'");
    }
    clip = &SoundClip::Load(field.Text());
}

} // namespace quendrix::engine
