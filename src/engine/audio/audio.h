#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace quendrix::engine {

class Object;

struct PlayResult {
    std::string group;
    /// Where the sound began, if it was placed in the scene.
    std::optional<Vec3> position;
    /// False when a mute or the listener's volume silenced it as it began.
    bool audible = true;
};

/// Plays the sound groups of audio/buses by name; an unknown name throws. Sounds run in real time, whatever the time
/// scale, and behave the same with or without an output. For music, see `PlaylistController`.
class Audio {
public:
    /// A group that is at its limit of voices gives up its oldest. A looping group plays until it is stopped.
    static PlayResult Play(const std::string& group);
    /// The sound follows the object as the main camera hears it, and finishes in place if the object is destroyed.
    static PlayResult PlayFollowing(const std::string& group, const Object& object);
    /// False from the moment the group is stopped, although it takes an instant to fade.
    static bool IsPlaying(const std::string& group);
    static void Stop(const std::string& group);
    static void StopBus(const std::string& bus);
    static void PausePlaylists();

    /// The mutes and the listener's volume are separate switches: undoing one leaves the others in force. What is
    /// muted runs on unheard.
    static void SetGroupMuted(const std::string& group, bool muted);
    static void SetPlaylistsMuted(bool muted);
    static bool IsEverythingMuted();
    static void SetEverythingMuted(bool muted);
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    /// Raised for every play of a group, heard or not.
    static Event<const PlayResult&>& Played();
};

} // namespace quendrix::engine
