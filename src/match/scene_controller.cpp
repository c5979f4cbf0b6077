/*
 * Builds and tears down the stadium, the menu's footballer and ball, and the controllers of a
 * match or a CoinRush run. Both kinds of game go through PrepareField, which removes the menu
 * figures and swaps the stadium only if another one is selected. The new controller is then
 * constructed on that field, and the event is raised last, so listeners find everything in place.
 * The menu figures are placed by the current field, so a field has to stand before they are made.
 */
#include "match/scene_controller.h"

#include "characters/body/player_body_behaviour.h"
#include "characters/boids/boids_controller.h"
#include "characters/character_behaviour.h"
#include "coinrush/coin_rush_controller.h"
#include "engine/assets/asset_copy.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sky.h"
#include "engine/render/sun.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "match/ball/ball_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "match/player_factory.h"
#include "match/teams/team_data_factory.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "screens/settings/settings_behaviour.h"

namespace quendrix::match {
namespace {

using player::GameConfig;
using player::PlayerData;
using progression::CustomizationController;

// Given to the field where a team size could be overridden but the caller has no size of its own.
constexpr int kSameTeamSize = -1;
constexpr int kPooledBots = 9;
constexpr float kMenuPlayerOffset = 3;

// Multiplies the scale the object already has: a factor of 1.5 turns 2 into 3, and a second call
// would make it 4.5. Both callers therefore use it once, on a new object.
void ScaleBy(engine::Object& object, float factor) {
    object.SetLocalScale(object.LocalScale() * factor);
}

} // namespace

void SceneController::Describe(engine::Fields& fields) {
    fields.Required("gameFieldParent", _gameFieldParent);
    fields.Required("directionalLight", _directionalLight);
    fields.Required("playerModel", _playerModel);
    fields.Required("playerPrefab", PlayerPrefab);
    fields.Required("botPrefab", BotPrefab);
    fields.Optional("coinRushPlayer", CoinRushPlayer);
    fields.Optional("coinRushBot", CoinRushBot);
    fields.Required("playerFillBarPrefab", PlayerFillBarPrefab);
    fields.Required("defaultBallPhysicsMat", DefaultBallPhysicsMat);
    fields.Required("bouncyBallPhysicsMat", BouncyBallPhysicsMat);
    engine::RequiredCopy(fields, "playerStats", _playerStats);
    engine::RequiredCopy(fields, "easyBotConfig", _easyBotConfig);
    engine::RequiredCopy(fields, "defaultBotConfig", _defaultBotConfig);
    engine::RequiredCopy(fields, "hardBotConfig", _hardBotConfig);
}

// The first pool is the one that CreateTeam draws on, since each pooled character is spawned from
// BotPrefab.
void SceneController::OnStart() {
    using Pools = foundation::KivObjectPoolManager;
    Pools::CreatePool(BotPrefab, kPooledBots);
    Pools::CreatePool(PlayerPrefab, 1);
    Pools::CreatePool(CoinRushBot);
    Pools::CreatePool(CoinRushPlayer);
}

MatchController* SceneController::CurrentMatch() {
    const SceneController* scene = Instance();
    return scene != nullptr ? scene->MatchController() : nullptr;
}

void SceneController::SetGameField(int fieldIndex) {
    RemoveGameField();
    // Remembered so that PrepareField can tell whether the stadium that stands is still the
    // selected one.
    _selectedFieldIndex = fieldIndex;
    const auto& item =
        *CustomizationController::Instance()->GetCustomizationItem<progression::GameFieldItemData>(fieldIndex);
    _currentGameField = &item.FieldTemplate.Instantiate<GameFieldBehaviour>(_gameFieldParent.Get());
    _currentGameField->Initialize(GameConfig::Instance().TeamSize);
    engine::Sky::SetCurrent(item.SkyboxMaterial);
}

void SceneController::RemoveGameField() {
    if (_currentGameField) {
        // Has to come before the exchange, because ClearField reaches the field through the member
        // that the exchange empties.
        ClearField();
        std::exchange(_currentGameField, nullptr)->GetObject().Destroy();
    }
}

void SceneController::ClearField() {
    _currentGameField->ClearField(kSameTeamSize);
}

void SceneController::PrepareField(int overrideTeamSize) {
    RemoveMenuPlayer();
    RemoveMenuBall();
    // With field 2 selected and field 0 standing, the stadium is rebuilt; with equal numbers it is
    // kept. The clearing below runs in both cases, and it alone passes on the team size override.
    if (const int selected = PlayerData::Instance().CurrentField(); selected != _selectedFieldIndex) {
        SetGameField(selected);
    }
    _currentGameField->ClearField(overrideTeamSize);
}

// The order matters: the teams and the ball are created on the cleared field before the match
// controller is constructed with it.
void SceneController::PrepareForMatch(const TeamData& homeTeam, const TeamData& awayTeam, int overrideTeamSize) {
    PrepareField(overrideTeamSize);
    _currentGameField->CreateTeams(homeTeam, awayTeam);
    _currentGameField->InitializeBall();
    screens::SettingsBehaviour::Instance()->UpdateScale();
    // The old controller is disposed and let go before the next is constructed. Assigning over it
    // would construct the new one while the old one was still held.
    if (_matchController) {
        _matchController->Dispose();
        _matchController.reset();
    }
    _matchController = std::make_shared<match::MatchController>(*_currentGameField, GameConfig::Instance().MatchType,
                                                                homeTeam, awayTeam);
    _matchPrepared.Raise();
}

void SceneController::PrepareForCoinRush() {
    PrepareField(kSameTeamSize);
    // Emptied first for the same reason as in PrepareForMatch: the assignment alone would keep the
    // old run until the new one was constructed.
    _coinRushController.reset();
    _coinRushController = std::make_shared<coinrush::CoinRushController>(*_currentGameField);
    _matchPrepared.Raise();
}

void SceneController::CreateCustomizables() {
    CreatePlayer();
    InstantiateBall(PlayerData::Instance().CurrentBall());
}

// Made outside the pool, which is why RemoveMenuPlayer may destroy the object instead of giving it
// back.
void SceneController::CreatePlayer() {
    RemoveMenuPlayer();
    _customizablePlayer =
        &PlayerFactory::CreateCharacter(TeamDataFactory::GetPlayerTeamData(), Side::Home, /*pool=*/false);
    engine::Object& object = _customizablePlayer->GetObject();
    object.SetPosition(object.Position() + engine::kForward * kMenuPlayerOffset);
    object.SetRotation(engine::LookRotation(_currentGameField->HomeDirection()));
    ScaleBy(object, GameConfig::Instance().PlayerScale);
}

void SceneController::InstantiateBall(int ballId) {
    RemoveMenuBall();
    // A ball left on the field by a match would stand beside the menu's ball, as both belong to
    // the middle of the pitch.
    if (_currentGameField->Ball() != nullptr) {
        _currentGameField->DestroyCurrentBall();
    }
    const auto& item = *CustomizationController::Instance()->GetCustomizationItem<progression::BallItemData>(ballId);
    _customizableBall = item.BallObject()
                            .Instantiate({.position = _currentGameField->MiddlePoinTransform().Position(),
                                          .rotation = engine::LookRotation(-engine::kForward)})
                            .GetComponent<BallBehaviour>();
    _customizableBall->Reset();
    ScaleBy(_customizableBall->GetObject(), GameConfig::Instance().BallScale);
}

// The exchange empties the member first, so CustomizablePlayer already gives null while the figure
// is being disposed, and a second call does nothing.
void SceneController::RemoveMenuPlayer() {
    if (const auto character = std::exchange(_customizablePlayer, nullptr)) {
        character->Dispose();
        character->GetObject().Destroy();
    }
}

void SceneController::RemoveMenuBall() {
    if (const auto ball = std::exchange(_customizableBall, nullptr)) {
        ball->GetObject().Destroy();
    }
}

// Gives a reference to the stat block itself. The boids controller is touched only when boids are
// enabled, so it need not exist otherwise.
const characters::CharacterStats& SceneController::GetPlayerStats() const {
    return GameController::Instance()->BoidsEnabled() ? characters::BoidsController::Instance()->PlayerStats
                                                      : _playerStats;
}

bool SceneController::LightShadowsEnabled() const {
    return _directionalLight->CastsShadows();
}

void SceneController::SetLightShadowsEnabled(bool enabled) {
    _directionalLight->SetCastsShadows(enabled);
}

} // namespace quendrix::match
