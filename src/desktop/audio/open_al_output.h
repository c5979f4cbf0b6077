#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace quendrix::desktop {

/// Sounds the engine's voices through OpenAL. There is one at a time, and it serves one application.
///
/// A short clip is read whole into one buffer, which every voice of it shares for as long as the output lasts. A long
/// one, such as the crowd's loop, is streamed instead through a few small buffers of each voice, refilled on every
/// `Present`: they hold 1.5 s ahead at 44.1 kHz, so a frame later than that runs the voice dry, and it takes up again,
/// where it stopped, on the next.
class OpenAlOutput final : public engine::AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;
    static constexpr int kStreamBuffers = 8;
    static constexpr int kStreamBufferFrames = 8192;
    /// A clip this long or longer is streamed.
    static constexpr std::size_t kStreamedFrames = 2 * kStreamBuffers * kStreamBufferFrames;

    /// Null when the machine has no sound device.
    static std::shared_ptr<OpenAlOutput> OpenSpeakers();
    /// Mixes into memory, and only as far as `Render` asks. Throws when OpenAL cannot do that.
    static std::shared_ptr<OpenAlOutput> OpenLoopback();

    ~OpenAlOutput() override;

    void Present(std::span<const engine::OutputVoice> voices) override;
    /// For the loopback only: the next frames, left and right interleaved, with full scale at 1.
    std::vector<float> Render(int frames);

private:
    struct Device;

    /// Where a streamed voice reads its clip.
    struct Stream {
        const engine::SoundClip* clip = nullptr;
        bool loop = false;
        /// The frame that the next buffer begins with.
        std::size_t nextFrame = 0;
        /// Owned; those not queued are free to fill.
        std::vector<unsigned> buffers;
    };

    struct Source {
        unsigned id = 0;
        /// Null for a source that plays one buffer of the whole clip.
        std::unique_ptr<Stream> stream;
    };

    explicit OpenAlOutput(std::unique_ptr<Device> device);

    void Start(const engine::OutputVoice& voice);
    unsigned BufferOf(const engine::SoundClip& clip);
    /// Refills what the source has played, and starts it again if it ran dry.
    void Feed(const Source& source);
    /// False when the clip has nothing left for it.
    bool Fill(Stream& stream, unsigned buffer);
    static void Release(const Source& source);

    std::unique_ptr<Device> _device;
    std::map<const engine::SoundClip*, unsigned> _buffers;
    /// By voice id.
    std::map<std::uint64_t, Source> _sources;
    /// Where a stream's samples pass on their way to its buffers.
    std::vector<std::int16_t> _streamed;
};

} // namespace quendrix::desktop
