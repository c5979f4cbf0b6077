/*
 * Plays the sounds of ordinary matches and of coin rush runs by subscribing to their events.
 * `ListenToMatches` registers the lasting handlers under the caller's owner, those of coin rush
 * included. Subscriptions to one match's own characters are made afresh in `OnMatchStarted` under
 * `_matchListener`, which `OnMatchEnded` resets. Sounds with a place in the world go through
 * `PlayAt`, the others through `PlaySound`.
 */
#include "audio/audio_keys.h"
#include "audio/game_audio_controller.h"
#include "characters/character_behaviour.h"
#include "characters/player_controller.h"
#include "coinrush/bot_ai/coin_rush_agent_controller.h"
#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/characters/coin_rush_character_controller.h"
#include "coinrush/coin_rush_controller.h"
#include "engine/audio/playlist_controller.h"
#include "match/ball/ball_behaviour.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/lineup/match_lineup_animation_behaviour.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"

namespace quendrix::audio {
namespace {

using characters::CharacterBehaviour;
using characters::CharacterStates;
using match::BallBehaviour;
using match::MatchController;
using Sound = GameAudioController;

void PlayAt(const engine::Component& source, const char* key) {
    Sound::PlaySound3DOnTransform(source.GetObject(), key);
}

// Zero still sounds, so a count of 3, 2, 1, 0 is heard four times. Negative values are silent.
void OnStartCoundownIterated(int remaining) {
    if (remaining >= 0) {
        Sound::PlaySound(AudioKeys::Countdown1);
    }
}

// Shared by the ordinary kick-off and the start of a coin rush run.
void OnKickOff() {
    Sound::OnStartWhistle();
    engine::Audio::StopBus(AudioKeys::Busses::UI);
}

void OnCharacterFalled(const CharacterBehaviour& character) {
    PlayAt(character, AudioKeys::CharacterFalled);
}

// Null when there is no scene or no run, so callers must allow for having no player.
const coinrush::CoinRushCharacterBehaviour* CoinRushPlayer() {
    const match::SceneController* scene = match::SceneController::Instance();
    const coinrush::CoinRushController* run = scene != nullptr ? scene->CoinRushController() : nullptr;
    return run != nullptr ? run->Player() : nullptr;
}

// The charge sound lasts as long as fury mode, so each start relies on a later stop: the `false`
// event here, or `OnMatchEnded`.
void OnPlayerFuryModeActivated(bool active) {
    if (active) {
        Sound::PlaySound(AudioKeys::PlayerOnCharge);
    } else {
        Sound::StopSound(AudioKeys::PlayerOnCharge);
    }
}

} // namespace

void GameAudioController::ListenToMatches(engine::Tracked* owner) {
    match::MatchLineupAnimationBehaviour::CountdownIterated().Subscribe(owner, &OnStartCoundownIterated);
    MatchController::KickOffDone().Subscribe(owner, &OnKickOff);
    // The handlers that capture `this` reach `_matchListener`, so the controller must outlive its
    // subscriptions.
    MatchController::MatchStarted().Subscribe(owner, [this] { OnMatchStarted(); });
    MatchController::GoalScored().Subscribe(owner, [] { PlaySound(AudioKeys::Goal); });
    MatchController::MatchEnded().Subscribe(owner, [this] { OnMatchEnded(); });

    CharacterBehaviour::HitTheBall().Subscribe(owner,
                                               [](const auto& character) { PlayAt(character, AudioKeys::Shoot); });
    // The sound is placed on the ball, not on the player that it hit.
    BallBehaviour::BallCollidedWithPlayer().Subscribe(
        owner, [](const auto& /*collider*/, const BallBehaviour& ball) { PlayAt(ball, AudioKeys::BallTap); });
    BallBehaviour::BallCollidedWithCrossbar().Subscribe(
        owner, [](const BallBehaviour& ball) { PlayAt(ball, AudioKeys::Crossbar); });
    match::CollisionResolveBehaviour::BallTransferred().Subscribe(
        owner, [](auto* /*from*/, auto* /*to*/, const BallBehaviour& ball) { PlayAt(ball, AudioKeys::BallSteal); });
    ListenToCoinRush(owner);
}

void GameAudioController::ListenToCoinRush(engine::Tracked* owner) {
    coinrush::CoinRushController::MatchStarted().Subscribe(owner, &OnKickOff);
    coinrush::CoinRushAgentController::Falled().Subscribe(
        owner, [](const auto& bot) { PlayAt(bot, AudioKeys::CharacterFalled); });
    // The event is not tied to one character, so the address picks out the player. With no player
    // the comparison is with null and fails, and nothing plays.
    coinrush::CoinRushCharacterBehaviour::CharacterRaging().Subscribe(owner, [](const auto& character) {
        if (&character == CoinRushPlayer()) {
            PlaySound(AudioKeys::PlayerOnCharge);
        }
    });
    coinrush::CoinRushPlayerController::CharacterStopped().Subscribe(owner,
                                                                     [] { StopSound(AudioKeys::PlayerOnCharge); });
    // The notification names no character, so the player is looked up when it arrives.
    coinrush::CoinRushCharacterController::RagdolledNotification().Subscribe(owner, [] {
        if (const auto* player = CoinRushPlayer()) {
            PlayAt(*player, AudioKeys::PlayerCharged);
        }
    });
}

void GameAudioController::OnMatchStarted() {
    const MatchController* running = match::SceneController::CurrentMatch();
    if (running == nullptr) {
        return;
    }
    const MatchController& match = *running;
    // A new listener replaces any that is left from an earlier match, so that two matches never
    // share one.
    engine::Tracked* owner = &_matchListener.emplace();
    for (const auto& character : match.Players()) {
        character->StateChanged().Subscribe(owner, [this](const CharacterBehaviour& changed, CharacterStates state) {
            OnPlayerStateChanged(changed, state);
        });
    }
    for (const auto& opponent : match.AwayPlayers()) {
        opponent->Falled().Subscribe(owner, &OnCharacterFalled);
    }

    characters::PlayerController& human = match.PlayerController();
    human.FuryModeActivated().Subscribe(owner, &OnPlayerFuryModeActivated);
    // The lambda keeps a reference to the human's controller, which must therefore live as long as
    // this subscription. A charge that fills up in any state but running is silent.
    human.FullyCharged().Subscribe(owner, [&human](bool charged) {
        if (charged && human.GetPlayer()->State() == CharacterStates::Running) {
            PlaySound(AudioKeys::PlayerCharged);
        }
    });
}

// With the listener gone, the end of fury mode is no longer heard here, so the charge sound has to
// be stopped by hand. The stadium ambiance plays on until a main menu panel opens.
void GameAudioController::OnMatchEnded() {
    _matchListener.reset();
    Playlist(PlayLists::InGame).Stop();
    StopSound(AudioKeys::PlayerOnCharge);
}

void GameAudioController::OnPlayerStateChanged(const CharacterBehaviour& character, CharacterStates state) {
    if (state == CharacterStates::Dribbling) {
        PlaySound(AudioKeys::BallTap);
    } else if (state == CharacterStates::Sliding) {
        // An even choice between two clips: a draw of 0.3 gives the first, and 0.5 already gives
        // the second.
        PlayAt(character, _random.Value() < 0.5F ? AudioKeys::SlideTackle1 : AudioKeys::SlideTackle2);
    } else if (state == CharacterStates::Tackled) {
        PlayAt(character, AudioKeys::PlayerCharged);
    }
}

} // namespace quendrix::audio
