#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace quendrix::desktop {

/// Sounds the engine's voices through OpenAL. There is one at a time, and it serves one application.
class OpenAlOutput final : public engine::AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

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

    explicit OpenAlOutput(std::unique_ptr<Device> device);

    void Start(const engine::OutputVoice& voice);
    unsigned BufferOf(const engine::SoundClip& clip);

    std::unique_ptr<Device> _device;
    std::map<const engine::SoundClip*, unsigned> _buffers;
    /// By voice id.
    std::map<std::uint64_t, unsigned> _sources;
};

} // namespace quendrix::desktop
