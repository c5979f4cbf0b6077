/*
 * Steps the sounding voices in real time and hands them to the audio output, if there is one.
 * Start opens a channel, Advance moves progress and fades and drops what has finished, and Present
 * lists what is left. Voices are shared with their starters: setting `ending` on one is enough to
 * fade it out, and Advance removes it afterwards.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace quendrix::engine {
namespace {

/// A placed sound is at full volume up to this far from the camera, and half as loud at twice the distance.
constexpr float kFullVolumeDistance = 40;

// Without a main camera the sound stays centred at its own gain. At 80 units the gain is
// multiplied by 40 / 80 = 0.5; at 10 the max makes it 40 / 40 = 1, so nearness never amplifies.
void PlaceInScene(const Vec3& position, OutputVoice& heard) {
    if (const Camera* camera = Camera::Main()) {
        const Object& listener = camera->GetObject();
        const Vec3 toSound = position - listener.Position();
        heard.pan = glm::dot(Normalized(toSound), listener.Right());
        heard.gain *= kFullVolumeDistance / std::max(glm::length(toSound), kFullVolumeDistance);
    }
}

} // namespace

Mixer::Mixer() {
    Application::On(Phase::Output).Subscribe(this, &Mixer::Update);
    // No frame follows a pause, so its silence has to go out at once.
    Application::Suspending().Subscribe(this, &Mixer::Present);
}

void Mixer::Start(const std::shared_ptr<Voice>& voice) {
    voice->ending = false;
    // A voice that still has a channel keeps its id, so the output goes on with it instead of
    // beginning anew, and its fade climbs from where it stood.
    if (std::ranges::count(_channels, voice, &Channel::voice) == 0) {
        _channels.push_back({++_lastId, voice});
    }
}

std::vector<Voice*> Mixer::Playing() const {
    std::vector<Voice*> voices;
    for (const Channel& channel : _channels) {
        if (!channel.voice->ending) {
            voices.push_back(channel.voice.get());
        }
    }
    return voices;
}

float Mixer::Level(const Voice& voice) const {
    const bool muted = voice.group != nullptr ? levels.mutedGroups.contains(voice.group) : levels.playlistsMuted;
    return muted || levels.everythingMuted || Application::IsPaused() ? 0 : levels.listenerVolume;
}

void Mixer::Update() {
    const double now = Time::RealtimeSinceStartup();
    // The first step spans all the time since startup, but channels are still new then and take
    // none of it.
    Advance(static_cast<float>(now - std::exchange(_lastUpdate, now)));
    Present();
}

void Mixer::Advance(float seconds) {
    for (auto& [id, voice, isNew] : _channels) {
        if (!std::exchange(isNew, false)) {
            voice->progress += seconds * voice->pitch;
            // With a fade of 0.06 s, a frame of 0.015 s moves it by 0.25. A fade time of 0 or less
            // jumps the whole way.
            const float step = voice->fadeSeconds > 0 ? seconds / voice->fadeSeconds : 1;
            voice->fade = MoveTowards(voice->fade, voice->ending ? 0 : 1, step);
        } else if (voice->ending) {
            // Stopped before it was ever presented, so it is dropped below without a sound.
            voice->fade = 0;
        }
    }
    std::erase_if(_channels, [](const Channel& channel) {
        const Voice& voice = *channel.voice;
        return (voice.ending && voice.fade == 0) || (!voice.loop && voice.progress >= voice.clip->Seconds());
    });
}

void Mixer::Present() {
    AudioOutput* output = FindService<AudioOutput>();
    if (output == nullptr) {
        return;
    }
    std::vector<OutputVoice> voices;
    for (const auto& [id, voice, isNew] : _channels) {
        // Progress of a loop is never wrapped, hence the remainder: 25 s into a 10 s clip begins
        // at 5 s.
        voices.push_back({.id = id,
                          .clip = voice->clip,
                          .offset = voice->loop ? std::fmod(voice->progress, voice->clip->Seconds()) : 0,
                          .loop = voice->loop,
                          .pitch = voice->pitch,
                          .gain = voice->volume * voice->fade * Level(*voice)});
        if (voice->follows) {
            voice->position = voice->follows->Position();
        }
        if (voice->position) {
            PlaceInScene(*voice->position, voices.back());
        }
    }
    output->Present(voices);
}

} // namespace quendrix::engine
