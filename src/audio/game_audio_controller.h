#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::engine {
class PlaylistController;
} // namespace quendrix::engine

namespace quendrix::characters {
class CharacterBehaviour;
enum class CharacterStates;
} // namespace quendrix::characters

namespace quendrix::audio {

/// Who may mute and unmute: the game (pause, focus, the player's setting), or an advert for as long as it plays.
enum class MuteSource { Self = 0, Ad = 1 };

/// Gives the game its sound. Nothing calls it to play: it listens to the screens, the match and the adverts, and
/// answers each event with a sound, a change of music or a mute.
class GameAudioController final : public foundation::SingletonBehaviour<GameAudioController> {
public:
    void Describe(engine::Fields& fields) override;

    /// Starts listening; it runs by itself once the game is initialised.
    void Initialize();
    void Dispose();

    /// These two do nothing unless it is the turn of `source`.
    void MuteSoundEffectsAndMusic(MuteSource source) const { SetMuted(source, true); }
    void UnmuteSoundEffectsAndMusic(MuteSource source) const { SetMuted(source, false); }

    /// None when the build has no sounds.
    static std::optional<engine::PlayResult> PlaySound(const std::string& key);
    static void PlaySound3DOnTransform(const engine::Object& transform, const std::string& key);
    /// Plays the sound `times` times, about `iterationDelay` real seconds apart and none later than `maxDuration`.
    /// Each play draws its own spacing from `randOffset`. The fanfare of a completed level silences them.
    void PlaySoundIterative(const std::string& key, int times, float iterationDelay, const engine::Vec2& randOffset,
                            float maxDuration);
    static void StopSound(const std::string& key) { engine::Audio::Stop(key); }

    /// In a build without music, only the crowd plays.
    void PlayMusic(const std::string& playListKey, const std::string& audioKey) const;
    void PlayPanelMusicAndAmbiances() const;
    void SetPlaylistVolume(const std::string& key, float value) const;

    static void OnVictory();
    static void OnLose();
    static void OnStartWhistle();

private:
    void OnCreate() override;

    engine::PlaylistController& Playlist(const std::string& key) const { return *_playListControllers.at(key); }
    void SetMuted(MuteSource source, bool muted) const;

    void ListenForMutes(engine::Tracked* owner);
    void OnSoundsEnabled() const;
    void OnAdEnded();

    void ListenToScreens(engine::Tracked* owner);
    void ListenToCustomization(engine::Tracked* owner);
    void OnPanelOpened(const std::string& contentType) const;
    void StartMatchMusic() const;
    void OnButtonClick();
    void OnCoinIncrease(float duration);

    void ListenToMatches(engine::Tracked* owner);
    void ListenToCoinRush(engine::Tracked* owner);
    void OnMatchStarted();
    void OnMatchEnded();
    void OnPlayerStateChanged(const characters::CharacterBehaviour& character, characters::CharacterStates state);

    std::map<std::string, engine::Ref<engine::PlaylistController>> _playListControllers;
    int _coinSoundCountWhileIncreasing = 15;
    engine::Vec2 _randomOffset{-0.1F, 0.1F};

    MuteSource _muteSource = MuteSource::Self;
    std::int64_t _lastClickFrame = -1;
    /// Not the game's own, so that sound has no say in play.
    engine::RandomSource _random;
    /// These own the subscriptions: all that last, and those to the characters of one match.
    std::optional<engine::Tracked> _listener;
    std::optional<engine::Tracked> _matchListener;
};

} // namespace quendrix::audio
