/*
 * Waits for the GameController to be initialised, then sets the volumes and subscribes to the
 * game's events under one owner, `_listener`, whose end is the end of those subscriptions. Sound
 * effects pass through PlaySound and music through PlayMusic, each checking its own switch in
 * GameConfig. Mutes pass through SetMuted, which obeys only the source that `_muteSource` names at
 * that moment, so an advert and the game cannot undo each other's mute.
 */
#include "audio/game_audio_controller.h"

#include <algorithm>

#include "ads/zan_ad.h"
#include "audio/audio_keys.h"
#include "engine/audio/playlist_controller.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/game_controller.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"

namespace quendrix::audio {
namespace {

using engine::Audio;
using foundation::AdFormat;
using match::GameController;
using navigation::ContentTypes;
using player::GameConfig;
using player::PlayerData;

// One piece of music for one panel: the panel's content type, the name of the playlist that plays
// it, and the clip's key.
struct MusicPack {
    const char* Panel;
    const char* Controller;
    const char* Music;
};

// A panel may have several rows, and all of them play: the in-game panel starts its music and the
// stadium's ambiance, each on its own playlist.
constexpr MusicPack kPanelMusics[] = {
    {ContentTypes::InGamePanel, PlayLists::InGame, AudioKeys::InGame},
    {ContentTypes::InGamePanel, PlayLists::StadiumAmbiance, AudioKeys::StadiumAmbiance},
    {ContentTypes::NewUpgradeSystemMainMenuPanel, PlayLists::MainMenu, AudioKeys::MainMenu},
    {ContentTypes::MainMenuPanel, PlayLists::MainMenu, AudioKeys::MainMenu},
};

} // namespace

void GameAudioController::Describe(engine::Fields& fields) {
    fields.Required("playListControllers", _playListControllers);
    fields.Optional("coinSoundCountWhileIncreasing", _coinSoundCountWhileIncreasing);
    fields.Optional("randomOffset", _randomOffset);
}

void GameAudioController::OnCreate() {
    GameController::Instance()->DoAfterInitialized(engine::Bind(this, &GameAudioController::Initialize));
}

void GameAudioController::Initialize() {
    const GameConfig& config = GameConfig::Instance();
    // Only with both switches off does the controller stay idle, with no subscriptions. With one
    // of them on, everything is set up, and the play methods check their own switch.
    if (!config.SoundsEnabled && !config.MusicEnabled) {
        return;
    }
    Audio::SetListenerVolume(PlayerData::Instance().Sound() ? 1 : 0);
    SetPlaylistVolume(PlayLists::MainMenu, config.MainMenuMusicVolume);
    SetPlaylistVolume(PlayLists::InGame, config.InGameMusicVolume);
    SetPlaylistVolume(PlayLists::StadiumAmbiance, config.StadiumAmbianceVolume);

    // Emplacing destroys an earlier owner first, so a second run replaces the subscriptions and
    // does not double them.
    engine::Tracked* owner = &_listener.emplace();
    ListenForMutes(owner);
    ListenToScreens(owner);
    ListenToMatches(owner);
}

// Resetting an empty optional does nothing, so this may run before Initialize or twice.
void GameAudioController::Dispose() {
    _listener.reset();
    _matchListener.reset();
}

// Muting

void GameAudioController::SetMuted(MuteSource source, bool muted) const {
    // During a full-screen advert the source is Ad, so a loss or return of focus, which comes as
    // Self, is dropped here and cannot bring the sound back under the advert.
    if (source == _muteSource) {
        Audio::SetEverythingMuted(muted);
        Audio::SetPlaylistsMuted(muted);
    }
}

void GameAudioController::ListenForMutes(engine::Tracked* owner) {
    player::StatKeys::Sound.Changed().Subscribe(owner, [this] { OnSoundsEnabled(); });
    GameController::PauseStateChanged().Subscribe(owner, [this](bool paused) { SetMuted(MuteSource::Self, paused); });
    GameController::FocusStateChanged().Subscribe(owner,
                                                  [this](bool hasFocus) { SetMuted(MuteSource::Self, !hasFocus); });

    ads::ZanAd::AdStarted().Subscribe(owner, [this](AdFormat format) {
        if (ads::IsFullScreen(format)) {
            // The turn is taken before muting; in the other order SetMuted would still see Self
            // and drop the call.
            _muteSource = MuteSource::Ad;
            MuteSoundEffectsAndMusic(MuteSource::Ad);
        }
    });
    ads::ZanAd::AdFinished().Subscribe(owner, [this](AdFormat format, ads::AdUserResult /*result*/) {
        if (ads::IsFullScreen(format)) {
            OnAdEnded();
        }
    });
    GameController::Instance()->GameRecoveredAfterAd().Subscribe(owner, [this] { OnAdEnded(); });
}

// Runs when the setting is turned off as well as on, and asks for the current panel's music either
// way.
void GameAudioController::OnSoundsEnabled() const {
    SetMuted(MuteSource::Self, !PlayerData::Instance().Sound());
    PlayPanelMusicAndAmbiances();
}

// Unmutes while the turn is still the advert's, then hands it back; the other way round, the
// unmute would be dropped and the game stay silent. Two events lead here, and if both come for one
// advert, the second finds Self in turn and changes nothing.
void GameAudioController::OnAdEnded() {
    UnmuteSoundEffectsAndMusic(MuteSource::Ad);
    _muteSource = MuteSource::Self;
}

// Sounds

std::optional<engine::PlayResult> GameAudioController::PlaySound(const std::string& key) {
    return GameConfig::Instance().SoundsEnabled ? std::optional(Audio::Play(key)) : std::nullopt;
}

void GameAudioController::PlaySound3DOnTransform(const engine::Object& transform, const std::string& key) {
    if (GameConfig::Instance().SoundsEnabled) {
        Audio::PlayFollowing(key, transform);
    }
}

void GameAudioController::PlaySoundIterative(const std::string& key, int times, float iterationDelay,
                                             const engine::Vec2& randOffset, float maxDuration) {
    for (int index = 0; index < times; ++index) {
        // The drawn offset is multiplied by the index too, so the spread grows with each play.
        // With a delay of 0.2, a draw of 0.05 puts play 3 at 0.75 seconds. Play 0 has no delay,
        // and a later one may overtake its neighbour.
        const float delay = (_random.Range(randOffset.x, randOffset.y) + iterationDelay) * static_cast<float>(index);
        // A negative sum, such as (-0.1 + 0.05) * 3, is raised to 0, and plays beyond
        // `maxDuration` all fall together on it. The key is captured by copy because the callback
        // may outlive the caller's string.
        foundation::CoroutineController::DoAfterGivenTime(std::max(std::min(delay, maxDuration), 0.0F), [key] {
            // Asked when the play falls due, not when it is scheduled, so a fanfare that begins in
            // between still silences the rest.
            if (!Audio::IsPlaying(AudioKeys::LevelCompleted)) {
                PlaySound(key);
            }
        });
    }
}

void GameAudioController::OnVictory() {
    PlaySound(AudioKeys::Victory);
}

void GameAudioController::OnLose() {
    PlaySound(AudioKeys::Lose);
}

void GameAudioController::OnStartWhistle() {
    PlaySound(AudioKeys::StartWhistle);
}

// Music

void GameAudioController::PlayMusic(const std::string& playListKey, const std::string& audioKey) const {
    // `audioKey` is a std::string, so this compares the text and not the pointers.
    if (GameConfig::Instance().MusicEnabled || audioKey == AudioKeys::StadiumAmbiance) {
        Playlist(playListKey).Play(audioKey);
    }
}

void GameAudioController::PlayPanelMusicAndAmbiances() const {
    for (const MusicPack& pack : kPanelMusics) {
        // No break after a match, since further rows may name the same panel.
        if (navigation::Nav::Panel()->CompareActiveContentType(pack.Panel)) {
            PlayMusic(pack.Controller, pack.Music);
        }
    }
}

void GameAudioController::SetPlaylistVolume(const std::string& key, float value) const {
    Playlist(key).SetVolume(value);
}

} // namespace quendrix::audio
