#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace quendrix::engine {

class SoundClip;
struct Voice;

/// Loops one of its named clips at a time, fading each in and out.
class PlaylistController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fades over to the clip. One that is already playing goes on, and one that `Audio::PausePlaylists` paused takes
    /// up where it left off. An unknown name throws.
    void Play(const std::string& clip);
    void Stop();
    /// False while paused, and from the moment it is stopped.
    bool IsPlaying() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnDestroy() override { Stop(); }

    std::map<std::string, const SoundClip*> _clips;
    float _fadeSeconds = 0.8F;
    float _volume = 1;
    std::shared_ptr<Voice> _voice;
};

} // namespace quendrix::engine
