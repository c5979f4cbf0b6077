/*
 * Plays one looping clip at a time by handing voices to the mixer and keeping hold of the current
 * one. Stop lets go of the voice while the mixer keeps it until it has faded, so on a change the
 * old and new clips overlap.
 */
#include "engine/audio/playlist_controller.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/state.h"

namespace quendrix::engine {

void PlaylistController::Describe(Fields& fields) {
    fields.Required("clips", _clips);
    fields.Optional("fadeSeconds", _fadeSeconds);
    fields.Optional("volume", _volume);
}

void PlaylistController::Play(const std::string& clip) {
    const auto named = _clips.find(clip);
    if (named == _clips.end()) {
        throw std::invalid_argument(GetObject().Path() + " has no clip '" + clip + "'");
    }
    // The same clip keeps its voice, and with it the progress and fade; Start then clears
    // `ending`.
    if (!_voice || _voice->clip != named->second) {
        Stop();
        _voice = std::make_shared<Voice>(
            Voice{.clip = named->second, .volume = _volume, .loop = true, .fade = 0, .fadeSeconds = _fadeSeconds});
    }
    State<Mixer>().Start(_voice);
}

void PlaylistController::Stop() {
    if (_voice) {
        // Emptying `_voice` makes a later Play begin the clip afresh.
        std::exchange(_voice, nullptr)->ending = true;
    }
}

bool PlaylistController::IsPlaying() const {
    return _voice && !_voice->ending;
}

void PlaylistController::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) {
        _voice->volume = _volume;
    }
}

} // namespace quendrix::engine
