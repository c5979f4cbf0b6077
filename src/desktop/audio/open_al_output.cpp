#include "desktop/audio/open_al_output.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/sound_clip.h"

namespace quendrix::desktop {
namespace {

void Place(ALuint source, const engine::OutputVoice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSource3f(source, AL_POSITION, voice.pan, 0, -std::sqrt(std::max(0.0F, 1 - voice.pan * voice.pan)));
}

/// Stopping a source cuts its wave short, which clicks, whereas OpenAL smooths a change of gain. So the source runs
/// to its end unheard. Returns whether it has got there.
bool RunOut(ALuint source) {
    alSourcef(source, AL_GAIN, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

} // namespace

struct OpenAlOutput::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    /// Takes over `handle`. Null when that is null or cannot mix.
    static std::unique_ptr<Device> Start(ALCdevice* handle, std::vector<ALCint> attributes) {
        if (handle == nullptr) {
            return nullptr;
        }
        auto device = std::make_unique<Device>(Device{{handle, alcCloseDevice}});
        // The limiter turns a pile of sounds down instead of letting it clip. Every voice that the context makes
        // room for, 256 of them, keeps the state of each effect send that it could feed, 0.75 MiB in all for the
        // two that it has by default, and the game sends to no effect.
        attributes.insert(attributes.end(),
                          {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
        device->context.reset(alcCreateContext(handle, attributes.data()));
        return device->context ? std::move(device) : nullptr;
    }
};

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenSpeakers() {
    std::unique_ptr<Device> device = Device::Start(alcOpenDevice(nullptr), {});
    return std::shared_ptr<OpenAlOutput>(device ? new OpenAlOutput(std::move(device)) : nullptr);
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
    std::unique_ptr<Device> device =
        Device::Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                                           ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!device) {
        throw std::runtime_error("OpenAL has no loopback device");
    }
    return std::shared_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {
    alcMakeContextCurrent(_device->context.get());
}

OpenAlOutput::~OpenAlOutput() {
    for (const auto& [id, source] : _sources) {
        alDeleteSources(1, &source);
    }
    for (const auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
}

void OpenAlOutput::Present(std::span<const engine::OutputVoice> voices) {
    std::erase_if(_sources, [&](const auto& entry) {
        const bool done =
            std::ranges::count(voices, entry.first, &engine::OutputVoice::id) == 0 && RunOut(entry.second);
        if (done) {
            alDeleteSources(1, &entry.second);
        }
        return done;
    });
    for (const engine::OutputVoice& voice : voices) {
        if (const auto known = _sources.find(voice.id); known != _sources.end()) {
            Place(known->second, voice);
        } else {
            Start(voice);
        }
    }
}

std::vector<float> OpenAlOutput::Render(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_device->handle.get(), samples.data(), frames);
    return samples;
}

void OpenAlOutput::Start(const engine::OutputVoice& voice) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) {
        return;
    }
    _sources.emplace(voice.id, source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.offset));
    Place(source, voice);
    alSourcePlay(source);
}

unsigned OpenAlOutput::BufferOf(const engine::SoundClip& clip) {
    ALuint& buffer = _buffers[&clip];
    if (buffer == 0) {
        const std::vector<std::int16_t> samples = clip.ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), clip.SampleRate());
    }
    return buffer;
}

} // namespace quendrix::desktop
