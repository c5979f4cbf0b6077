#pragma once

#include <cstdint>
#include <span>

namespace quendrix::engine {

class SoundClip;

/// One sound as it is to be heard now.
struct OutputVoice {
    /// The same for as long as the sound goes on, and never used again.
    std::uint64_t id = 0;
    const SoundClip* clip = nullptr;
    /// Where in the clip to begin, in seconds, if the voice is new to the output.
    double offset = 0;
    bool loop = false;
    float pitch = 1;
    float gain = 1;
    /// -1 is left, 1 right. A stereo clip ignores it.
    float pan = 0;
};

/// The loudspeakers, as a service. Where none is provided the game runs the same, in silence.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Takes everything that sounds, once a frame. A voice that is no longer listed falls silent without a click.
    virtual void Present(std::span<const OutputVoice> voices) = 0;
};

} // namespace quendrix::engine
