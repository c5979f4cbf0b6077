/*
 * Starts, ends and mutes sounds by group name, taking the settings from one shared bank and
 * leaving the playing to the `Mixer`. Starting a sound may first end another voice of its group,
 * then hands a new voice to the mixer and announces the result through an event. Stopping only
 * marks voices as ending, while mutes and the listener volume are written into the mixer's levels.
 */
#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace quendrix::engine {
namespace {

struct Sounds {
    // Voices and the set of muted groups refer to groups by address, so the bank is held here for
    // as long as this record exists.
    std::shared_ptr<const SoundBank> bank = Assets::Load<SoundBank>("audio/buses");
    /// Not the application's: a match must go the same way whatever is played over it.
    RandomSource variation{1};
    Event<const PlayResult&> played;
};

const SoundGroup& GroupNamed(const std::string& name) {
    return State<Sounds>().bank->Group(name);
}

// `matches` is also called with null, for voices that belong to no group, and must test for that
// before it reads the group.
template <class Predicate>
std::vector<Voice*> VoicesWhere(Predicate matches) {
    std::vector<Voice*> voices = State<Mixer>().Playing();
    std::erase_if(voices, [&](const Voice* voice) { return !matches(voice->group); });
    return voices;
}

/// Null stands for the playlists.
std::vector<Voice*> VoicesOf(const SoundGroup* group) {
    return VoicesWhere([&](const SoundGroup* candidate) { return candidate == group; });
}

void End(const std::vector<Voice*>& voices) {
    for (Voice* voice : voices) {
        voice->ending = true;
    }
}

PlayResult StartVoice(const std::string& name, const Object* follows) {
    const SoundGroup& group = GroupNamed(name);
    // With a limit of 3 and three voices playing, the first one listed is marked as ending and the
    // new one still starts. The test for emptiness protects `front()` when the limit is zero.
    if (const std::vector<Voice*> voices = VoicesOf(&group); !voices.empty() && std::ssize(voices) >= group.voices) {
        voices.front()->ending = true;
    }
    // The offset is drawn evenly to both sides and becomes a frequency ratio below, twelve
    // semitones to a doubling: 3 gives about 1.19, -3 about 0.84, and 0 leaves the pitch at 1.
    const float semitones = State<Sounds>().variation.Range(-group.pitchSpread, group.pitchSpread);
    const auto voice = std::make_shared<Voice>(
        Voice{.clip = group.clip,
              .group = &group,
              .volume = group.volume,
              .pitch = std::exp2(semitones / 12),
              .loop = group.loop,
              .follows = follows,
              .position = follows != nullptr ? std::optional(follows->Position()) : std::nullopt});
    State<Mixer>().Start(voice);

    // A voice whose level is 0 has been started all the same; the last value tells listeners and
    // the caller whether it has any level.
    PlayResult result{name, voice->position, State<Mixer>().Level(*voice) > 0};
    Audio::Played().Raise(result);
    return result;
}

} // namespace

PlayResult Audio::Play(const std::string& group) {
    return StartVoice(group, nullptr);
}

// The voice receives the object's address together with its position at this moment, which the
// result reports too.
PlayResult Audio::PlayFollowing(const std::string& group, const Object& object) {
    return StartVoice(group, &object);
}

bool Audio::IsPlaying(const std::string& group) {
    return !VoicesOf(&GroupNamed(group)).empty();
}

void Audio::Stop(const std::string& group) {
    End(VoicesOf(&GroupNamed(group)));
}

void Audio::StopBus(const std::string& bus) {
    // Without this check, a bus name that no group carries would simply end nothing.
    State<Sounds>().bank->RequireBus(bus);
    End(VoicesWhere([&](const SoundGroup* group) { return group != nullptr && group->bus == bus; }));
}

void Audio::PausePlaylists() {
    // Goes the same way as stopping a group, so the voices are ended rather than held for
    // resuming.
    End(VoicesOf(nullptr));
}

void Audio::SetGroupMuted(const std::string& group, bool muted) {
    // The mute is recorded against the group, so no voice is touched here.
    auto& mutedGroups = State<Mixer>().levels.mutedGroups;
    if (muted) {
        mutedGroups.insert(&GroupNamed(group));
    } else {
        mutedGroups.erase(&GroupNamed(group));
    }
}

void Audio::SetPlaylistsMuted(bool muted) {
    State<Mixer>().levels.playlistsMuted = muted;
}

bool Audio::IsEverythingMuted() {
    return State<Mixer>().levels.everythingMuted;
}

void Audio::SetEverythingMuted(bool muted) {
    State<Mixer>().levels.everythingMuted = muted;
}

float Audio::ListenerVolume() {
    return State<Mixer>().levels.listenerVolume;
}

void Audio::SetListenerVolume(float volume) {
    // The stored value may differ from the one passed: 1.5 reads back as 1, and -0.2 as 0.
    State<Mixer>().levels.listenerVolume = Clamp01(volume);
}

Event<const PlayResult&>& Audio::Played() {
    return State<Sounds>().played;
}

} // namespace quendrix::engine
