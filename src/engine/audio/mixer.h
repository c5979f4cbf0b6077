#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace quendrix::engine {

class Object;
class SoundClip;
struct SoundGroup;

/// One sounding of a clip.
struct Voice {
    const SoundClip* clip = nullptr;
    /// Null for a playlist's voice.
    const SoundGroup* group = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    Ref<const Object> follows;
    std::optional<Vec3> position;

    /// Seconds into the clip.
    double progress = 0;
    /// Moves towards 1, or towards 0 once the voice is `ending`, taking `fadeSeconds` for the whole way.
    float fade = 1;
    float fadeSeconds = 0.06F;
    bool ending = false;
};

/// Keeps the voices in time and tells the output, if there is one, how each should sound. `Audio` and
/// `PlaylistController` are its public face.
class Mixer final : public Tracked {
public:
    struct Levels {
        float listenerVolume = 1;
        bool everythingMuted = false;
        bool playlistsMuted = false;
        std::set<const SoundGroup*> mutedGroups;
    };

    Levels levels;

    Mixer();

    /// Starts the voice from its `progress`, or, if it is still fading out, brings it back.
    void Start(const std::shared_ptr<Voice>& voice);
    /// The voices that are not ending, oldest first.
    std::vector<Voice*> Playing() const;
    /// What the mutes and the listener's volume leave of the voice.
    float Level(const Voice& voice) const;

private:
    struct Channel {
        std::uint64_t id;
        std::shared_ptr<Voice> voice;
        /// A voice's time starts when the output gets it, so a long frame does not eat the sounds started in it.
        bool isNew = true;
    };

    void Update();
    void Advance(float seconds);
    void Present();

    std::vector<Channel> _channels;
    std::uint64_t _lastId = 0;
    double _lastUpdate = 0;
};

} // namespace quendrix::engine
