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
        Release(source);
    }
    for (const auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
}

void OpenAlOutput::Present(std::span<const engine::OutputVoice> voices) {
    std::erase_if(_sources, [&](const auto& entry) {
        const bool done =
            std::ranges::count(voices, entry.first, &engine::OutputVoice::id) == 0 && RunOut(entry.second.id);
        if (done) {
            Release(entry.second);
        }
        return done;
    });
    for (const engine::OutputVoice& voice : voices) {
        if (const auto known = _sources.find(voice.id); known != _sources.end()) {
            Place(known->second.id, voice);
            Feed(known->second);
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
    ALuint id = 0;
    alGenSources(1, &id);
    if (id == 0) {
        return;
    }
    Source& source = _sources.emplace(voice.id, Source{id}).first->second;
    const engine::SoundClip& clip = *voice.clip;
    if (clip.Frames() >= kStreamedFrames) {
        source.stream = std::make_unique<Stream>(Stream{
            .clip = &clip,
            .loop = voice.loop,
            .nextFrame =
                std::min(static_cast<std::size_t>(std::llround(voice.offset * clip.SampleRate())), clip.Frames() - 1),
            .buffers = std::vector<unsigned>(kStreamBuffers)});
        alGenBuffers(kStreamBuffers, source.stream->buffers.data());
        for (const ALuint buffer : source.stream->buffers) {
            if (Fill(*source.stream, buffer)) {
                alSourceQueueBuffers(id, 1, &buffer);
            }
        }
    } else {
        alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcei(id, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        alSourcef(id, AL_SEC_OFFSET, static_cast<float>(voice.offset));
    }
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(id, AL_PITCH, voice.pitch);
    Place(id, voice);
    alSourcePlay(id);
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

void OpenAlOutput::Feed(const Source& source) {
    if (!source.stream) {
        return;
    }
    ALint played = 0;
    alGetSourcei(source.id, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source.id, 1, &buffer);
        if (Fill(*source.stream, buffer)) {
            alSourceQueueBuffers(source.id, 1, &buffer);
        }
    }
    ALint state = AL_STOPPED;
    ALint queued = 0;
    alGetSourcei(source.id, AL_SOURCE_STATE, &state);
    alGetSourcei(source.id, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) {
        alSourcePlay(source.id);
    }
}

bool OpenAlOutput::Fill(Stream& stream, unsigned buffer) {
    const engine::SoundClip& clip = *stream.clip;
    _streamed.resize(static_cast<std::size_t>(kStreamBufferFrames) * clip.Channels());
    std::size_t frames = 0;
    while (frames < kStreamBufferFrames) {
        const std::size_t read =
            clip.ReadFrames(stream.nextFrame, std::span(_streamed).subspan(frames * clip.Channels()));
        frames += read;
        stream.nextFrame += read;
        if (stream.nextFrame < clip.Frames()) {
            continue;
        }
        if (!stream.loop) {
            break;
        }
        // The clip's first frame follows its last in the same buffer, so the seam is as seamless as in one looping
        // buffer of the whole clip.
        stream.nextFrame = 0;
    }
    if (frames == 0) {
        return false;
    }
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _streamed.data(),
                 static_cast<ALsizei>(frames * clip.Channels() * sizeof(std::int16_t)), clip.SampleRate());
    return true;
}

void OpenAlOutput::Release(const Source& source) {
    // A buffer still queued on a source cannot be deleted, so the source goes first.
    alDeleteSources(1, &source.id);
    if (source.stream) {
        alDeleteBuffers(static_cast<ALsizei>(source.stream->buffers.size()), source.stream->buffers.data());
    }
}

} // namespace quendrix::desktop
