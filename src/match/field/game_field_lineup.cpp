// Who and what stands on the field: the two teams and the ball.

#include "characters/boids/ai_brain.h"
#include "characters/character_behaviour.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "foundation/collections/collection_utility.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "match/ball/ball_behaviour.h"
#include "match/contact/collision_resolve_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/player_factory.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"

namespace quendrix::match {
namespace {

// The material is taken by value, so the colour goes into a copy and the field's own template
// stays as it was. The parts then share that one copy.
void Paint(const std::vector<engine::Ref<engine::Renderer>>& parts, engine::Material material, const TeamData& team) {
    material.color = team.UniformData->MainColor;
    const auto shared = std::make_shared<const engine::Material>(std::move(material));
    for (const auto& part : parts) {
        part->SetSharedMaterial(shared);
    }
}

} // namespace

// The sides alternate: index 2 gives 4 for the home side and 5 for the away side. Callers that
// pass `Side::None` must check for -1 before using it as an index.
int GameFieldBehaviour::Team2GlobalIndex(int teamIndex, Side side) {
    return side == Side::None ? -1 : 2 * teamIndex + (side == Side::Away ? 1 : 0);
}

void GameFieldBehaviour::ClearField(int overrideTeamSize) {
    if (CollisionResolveBehaviour* contacts = CollisionResolveBehaviour::Instance()) {
        contacts->Clear();
    }
    for (const auto& character : _players) {
        // Places are null between a clearing and the next `CreateTeams`, so clearing twice in a
        // row is harmless here. `Dispose` comes before `Recycle`, while the character still
        // belongs to the field.
        if (character) {
            character->Dispose();
            foundation::KivObjectPoolManager::Recycle(*character);
        }
    }
    if (overrideTeamSize > 0) {
        _teamSize = overrideTeamSize;
    }
    // Dropping the old references keeps `Players` from handing out characters that are back in the
    // pool. A team size of 3 gives six empty places, which `CreateTeam` fills by index, so this
    // must run before it whenever the size changes.
    _players.assign(2 * static_cast<std::size_t>(_teamSize), nullptr);
    // A recycled body left in this list could go on counting as a wall contact and hold up the
    // shrinking.
    _bodiesTouchingWalls.Clear();
    ApplyGoalVariant();
}

void GameFieldBehaviour::CreateTeams(const TeamData& home, const TeamData& away) {
    CreateTeam(home, Side::Home, true);
    CreateTeam(away, Side::Away, false);
    // Raised only when both sides are in `_players`, because listeners receive the whole list.
    TeamsSpawned().Raise(_players);
    Paint(_homeTeamColors, *_teamColorMaterial, home);
    Paint(_awayTeamColors, *_teamColorMaterial, away);
}

void GameFieldBehaviour::CreateTeam(const TeamData& team, Side side, bool hasPlayer) {
    const Characters members = PlayerFactory::CreateTeam(team, side, hasPlayer, _teamSize);
    for (int index = 0; index < _teamSize; ++index) {
        _players[Team2GlobalIndex(index, side)] = members[index];
    }
}

void GameFieldBehaviour::InitializePositions() {
    _spawnPoints.ForgetAssignments();
}

void GameFieldBehaviour::PlaceAndActivatePlayers() {
    const PositionSets& set = _positionSets.at(player::GameConfig::Instance().UseAsymmetricPositionSet ? 1 : 0);
    // This is a copy, so the shuffle below leaves the configured set in its order. The mirroring
    // and both lineups are taken before the shuffle and are not affected by it.
    Formation home{set.HomeSpawnPointsForward, set.HomeSpawnPointsDefense, set.Lineup};
    const Formation away = _spawnPoints.Mirror(home, *_fieldMiddlePoint);
    _homeBoidsBrain->SetPositions(home.lineup);
    _awayBoidsBrain->SetPositions(away.lineup);

    // The human takes the first point, and so starts on either wing.
    if (const GameController* game = GameController::Instance(); game == nullptr || !game->BoidsEnabled()) {
        foundation::CollectionUtility::Shuffle(home.forwards);
    }
    for (int index = 0; index < _teamSize; ++index) {
        Place(index, Side::Home, home);
        Place(index, Side::Away, away);
    }
}

void GameFieldBehaviour::Place(int index, Side side, const Formation& formation) {
    const auto& character = _players[Team2GlobalIndex(index, side)];
    if (!character) {
        return;
    }
    // Once a character has an assignment, neither `index` nor a newly shuffled order changes its
    // point.
    const SpawnPoints::Assignment assignment = _spawnPoints.Assign(*character, formation, index);
    // `HomeDirection` runs from the away goal to the home goal, so the home side gets its opposite
    // and each side is turned towards the goal it attacks.
    character->ResetToPosition(assignment.point->Position(), side == Side::Home ? -HomeDirection() : HomeDirection());
    character->SetInitialPosition(assignment.point.Get());
    character->AssignRole(assignment.isForward ? characters::RoleType::OffensivePlayer
                                               : characters::RoleType::DefensivePlayer);
}

void GameFieldBehaviour::InitializeBall() {
    // The check keeps the first ball of a match from causing the warning in `DestroyCurrentBall`.
    if (_ball) {
        DestroyCurrentBall();
    }
    const auto* item =
        progression::CustomizationController::Instance()->GetCustomizationItem<progression::BallItemData>(
            player::PlayerData::Instance().CurrentBall());
    engine::Object& ball = item->BallObject().Instantiate(
        {.position = _fieldMiddlePoint->Position(), .rotation = engine::LookRotation(-engine::kForward)});
    _ball = ball.GetComponent<BallBehaviour>();
    if (!_ball) {
        engine::Log::Warning(ball.Name() + " does not have a BallBehaviour attached.");
        return;
    }
    ball.SetLocalScale(engine::Vec3(player::GameConfig::Instance().BallScale));
    // A kinematic body is not moved by forces or collisions, which holds the ball on the spot
    // until something makes it dynamic again.
    _ball->Rigidbody().SetKinematic(true);
    _ball->Reset();
}

void GameFieldBehaviour::DestroyCurrentBall() {
    // The exchange empties `_ball` first, so `Ball` already returns null while the object is being
    // destroyed.
    if (const auto ball = std::exchange(_ball, nullptr)) {
        ball->GetObject().Destroy();
    } else {
        engine::Log::Warning("Ball is null cannot destroy.");
    }
}

void GameFieldBehaviour::ChangeBall(const engine::Template& ball) {
    DestroyCurrentBall();
    ball.Instantiate({.position = engine::Vec3(0), .rotation = engine::kNoRotation});
}

} // namespace quendrix::match
