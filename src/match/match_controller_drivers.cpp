/*
 * Sets up a match on a field and decides who moves each character: the human's controller, a bot
 * agent or a boid component. The constructor goes from field to statistics rows and side lists,
 * then to brains, drivers and cameras, and each step reads what the earlier ones filled. The first
 * home character is the human's at the start. Without boids the human can change character during
 * play, and the two controllers then trade characters so that each keeps one driver.
 */
#include "characters/boids/ai_brain.h"
#include "characters/boids/boid_component.h"
#include "characters/boids/boids_controller.h"
#include "characters/bots/ai_controller.h"
#include "characters/character_behaviour.h"
#include "characters/difficulty/difficulty_controller.h"
#include "characters/player_controller.h"
#include "match/cameras/camera_controller.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"

namespace quendrix::match {
namespace {

using characters::BotBehaviourConfig;

bool BoidsEnabled() {
    return GameController::Instance()->BoidsEnabled();
}

} // namespace

MatchController::MatchController(GameFieldBehaviour& gameField, player::MatchType matchType,
                                 const TeamData& homeTeamData, const TeamData& awayTeamData)
    : _matchStatistics{.HomeTeamData = homeTeamData, .AwayTeamData = awayTeamData, .Stadium = gameField.Id()},
      _matchType(matchType),
      _matchTime(player::GameConfig::Instance().MatchTime),
      _gameField(&gameField) {
    GameController::Instance()->StartSession();
    _aiController = std::make_shared<characters::AIController>(*this);
    _playerController = std::make_shared<characters::PlayerController>();
    player::PlayerData::Instance().SetFirstAttackCompleted(false);
    player::PlayerData::Instance().SetLastMatchedPlayerId(awayTeamData.PlayerId);

    gameField.InitializePositions();
    gameField.PlaceAndActivatePlayers();
    _players = gameField.Players();

    const auto& difficulties = characters::DifficultyController::Instance();
    const float difficulty = difficulties.CalculateDifficulty();
    // Both sides are read off at the same difficulty, and only the flag separates the human's
    // team-mates from the opponents.
    _homeConfig = std::make_shared<BotBehaviourConfig>(difficulties.GetInterpolatedConfig(difficulty, true));
    _awayConfig = std::make_shared<BotBehaviourConfig>(difficulties.GetInterpolatedConfig(difficulty, false));

    // Each character gets its statistics row here, in field order, and later look-ups search these
    // rows. A character whose side is not `Home` goes to the away list.
    for (const auto& character : _players) {
        _matchStatistics.PlayerStatistics->emplace_back(character, PlayerStatistics());
        character->Initialize(*this);
        (character->Side() == Side::Home ? _homePlayers : _awayPlayers).push_back(character);
    }
    // The brains take the complete side lists, and the boid components made below are handed a
    // brain, so this step stands between the two loops.
    if (BoidsEnabled()) {
        InitializeBrains();
    }
    // This needs a loop of its own: `InstallDriver` compares with the front of the home list,
    // which would still be empty if an away character came first in field order.
    for (const auto& character : _players) {
        InstallDriver(*character);
    }
    CameraController::Instance()->AdjustVcams(*_homePlayers.front(), *Ball());
}

// Each side requests its own preset, while one set of difficulty parameters serves both. Both
// brains get the lists in the same order, home before away, whichever side they steer. The event
// follows once both are initialized.
void MatchController::InitializeBrains() {
    const characters::BoidsController& boids = *characters::BoidsController::Instance();
    const auto [homePreset, homeIndex] = boids.RequestPreset();
    const auto [awayPreset, awayIndex] = boids.RequestPreset();
    const characters::BoidParameters parameters = boids.GetBoidParametersByDifficulty();
    _gameField->HomeBoidsBrain().InitializeBrain(*this, homePreset, parameters, _homePlayers, _awayPlayers);
    _gameField->AwayBoidsBrain().InitializeBrain(*this, awayPreset, parameters, _homePlayers, _awayPlayers);
    PresetsInitialized().Raise(homeIndex, awayIndex);
}

// With three characters a side and no boids, all six get an agent, and the first home character's
// is then dismissed in favour of the human. With boids, the same six give five boid components and
// one human.
void MatchController::InstallDriver(Character& character) {
    const bool isHuman = _homePlayers.front() == &character;
    if (!BoidsEnabled()) {
        // The human's character gets an agent too, for when the human switches away from it.
        _aiController->AssumeControl(character);
        if (isHuman) {
            _aiController->DismissControl(character);
        }
    } else if (character.Side() == Side::Away) {
        characters::BoidComponent::Create(*this, _gameField->AwayBoidsBrain(), character, AwayConfig());
    } else if (!isHuman) {
        characters::BoidComponent::Create(*this, _gameField->HomeBoidsBrain(), character, HomeConfig());
    }
    if (isHuman) {
        _playerController->AssumeControl(character);
    }
}

// The human must already hold a character, since the current one is dereferenced before any check.
void MatchController::SwitchPlayer(Character& character) {
    Character& previous = *_playerController->GetPlayer();
    if (&character == &previous || BoidsEnabled()) {
        return;
    }
    // Both old drivers let go before either new one takes over. With the human on A and switching
    // to B, A and B are both free for a moment, then B goes to the human and A to the bots, so
    // neither has two drivers at once.
    _playerController->DismissControl(previous);
    _aiController->DismissControl(character);
    _playerController->AssumeControl(character);
    _aiController->AssumeControl(previous);
    CameraController::Instance()->AdjustVcams(character, *Ball());
}

bool MatchController::IsAwayPlayer(const Character* character) const {
    // Null is ruled out first, so that it can't match a list entry whose character has been
    // destroyed.
    return character != nullptr && std::ranges::any_of(_awayPlayers, [&](auto& away) { return away == character; });
}

// The two controllers are disposed of whether or not the field still exists. The brains are
// reached through the field, hence the check on it.
void MatchController::Dispose() {
    _aiController->Dispose();
    _playerController->Dispose();
    // A visit to the menu has replaced the field, and its brains with it.
    if (BoidsEnabled() && _gameField) {
        _gameField->HomeBoidsBrain().Dispose();
        _gameField->AwayBoidsBrain().Dispose();
    }
    UnregisterEvents();
    CollisionResolveBehaviour::Instance()->UnregisterEvents();
}

} // namespace quendrix::match
