/*
 * Turns the player's progress along the field into places for waves of bots, and takes the
 * characters from the object pool. The constructor derives the usable field, InitialSpawn brings
 * the player and the first wave, and BotSpawnRoutine times further waves around the player's
 * current position. SpawnWave clamps the requested area, draws an anchor in it, gets positions
 * from a pattern and turns the finished group towards the player. DisposePlayers hands the
 * characters back.
 */
#include "coinrush/spawning/coin_rush_spawn_controller.h"

#include <string>

#include "coinrush/characters/coin_rush_character_behaviour.h"
#include "coinrush/coin_rush_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"

namespace quendrix::coinrush {
namespace {

using engine::Vec2;
using engine::Vec3;
using foundation::KivObjectPoolManager;

/// A wave that came this close to the end would vanish before anyone reached it. Waves and the clock run on their own
/// timers, and their rounding decides which of the two comes first in the frame that a run's time runs out.
constexpr float kLastWaveMargin = 1;

// Without a scene controller or a run no end is known, so the answer is false and waves keep
// coming.
bool RunEndsWithin(float seconds) {
    const match::SceneController* scene = match::SceneController::Instance();
    const CoinRushController* run = scene != nullptr ? scene->CoinRushController() : nullptr;
    return run != nullptr && run->RemainingTime() < seconds;
}

std::string Describe(const Vec2& value) {
    return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
}

// The ends are sorted because the ranges for a wave behind the player run downwards, such as from
// 0.2 to -0.5.
float Draw(float from, float to) {
    return engine::Random().Range(std::min(from, to), std::max(from, to));
}

} // namespace

CoinRushSpawnController::CoinRushSpawnController(const engine::Bounds& fieldBounds)
    : _fieldBounds(fieldBounds), _botParent(&engine::Object::Create("CoinRushBots")) {
    _spawnPatterns.push_back(std::make_unique<TriangleSpawnPattern>());
    // The corners are scaled about the world's origin, not about the field's centre.
    _fieldMin = Vec2(fieldBounds.min.x, fieldBounds.min.z) * kMapScaler;
    _fieldMax = Vec2(fieldBounds.max.x, fieldBounds.max.z) * kMapScaler;
    const Vec3 centre = fieldBounds.Center();
    // For a field centred on the origin, 100 wide and 200 long, the usable corners are (-20, -55)
    // and (20, 55), and this is (20, 55).
    _fieldHalfSize = _fieldMax - Vec2(centre.x, centre.z);
}

CoinRushSpawnController::~CoinRushSpawnController() {
    if (_botParent) {
        _botParent->Destroy();
    }
}

Vec2 CoinRushSpawnController::PlayerPosition() const {
    const Vec3 position = _player ? _player->GetObject().Position() : Vec3(0);
    return glm::clamp(Vec2(position.x, position.z), _fieldMin, _fieldMax);
}

// On a field 200 long and centred on the origin, a player at z = 5.5 gives y = 5.5 / (0.55 * 200 *
// 0.5), about 0.1, which is where waves start to come from behind.
Vec2 CoinRushSpawnController::PlayerPositionPercentage() const {
    const Vec2 position = PlayerPosition();
    const Vec3 centre = _fieldBounds.Center();
    const Vec3 size = _fieldBounds.Size();
    return {(position.x - centre.x) / (kMapScaler.x * size.x * 0.5F),
            (position.y - centre.z) / (kMapScaler.y * size.z * 0.5F)};
}

void CoinRushSpawnController::InitialSpawn() {
    // The player comes first, since SpawnWave keeps the anchor away from it and turns the bots
    // towards it.
    _player =
        KivObjectPoolManager::Spawn<CoinRushCharacterBehaviour>(match::SceneController::Instance()->CoinRushPlayer);
    SpawnWave(player::GameConfig::Instance().CrWaveBotCount, {-0.3F, 0.3F}, {0, 1});
}

engine::Routine CoinRushSpawnController::BotSpawnRoutine() {
    float timer = 0;
    while (true) {
        timer += engine::Time::DeltaTime();
        const player::GameConfig& config = player::GameConfig::Instance();
        // The timer runs on while the end of the run holds waves back. Setting it to 0 drops any
        // overshoot, so waves come slightly more than the interval apart.
        if (timer > config.CrSpawnInterval && !RunEndsWithin(kLastWaveMargin)) {
            const Vec2 percentage = PlayerPositionPercentage();
            engine::Log::Info("PlayerPercentage: " + Describe(percentage));
            timer = 0;
            // At y = 0 the wave is asked for between 0.5 and 1.5, and SpawnWave cuts off what lies
            // beyond the usable field. At y = 0.5 it goes between 0.2 and -0.5.
            if (percentage.y < kBehindAreaSpawnThreshold) {
                SpawnWave(config.CrWaveBotCount, {percentage.x - 0.5F, percentage.x + 0.5F},
                          {percentage.y + 0.5F, percentage.y + 1.5F});
            } else {
                SpawnWave(config.CrWaveBotCount, {percentage.x - 0.8F, percentage.x + 0.8F},
                          {percentage.y - 0.3F, percentage.y - 1});
            }
        }
        co_await engine::NextFrame();
    }
}

void CoinRushSpawnController::SpawnWave(int spawnCount, const Range& horizontal, const Range& vertical) {
    // The mean of no positions has no meaning, and nobody would see the wave.
    if (spawnCount < 1) {
        return;
    }
    const Vec3 centre = _fieldBounds.Center();
    // Clamping the ends before the draw keeps the anchor inside the usable field; a range wholly
    // beyond an edge shrinks to that edge.
    const float left = std::clamp(centre.x + horizontal.x * _fieldHalfSize.x, _fieldMin.x, _fieldMax.x);
    const float right = std::clamp(centre.x + horizontal.y * _fieldHalfSize.x, _fieldMin.x, _fieldMax.x);
    const float near = std::clamp(centre.z + vertical.x * _fieldHalfSize.y, _fieldMin.y, _fieldMax.y);
    const float far = std::clamp(centre.z + vertical.y * _fieldHalfSize.y, _fieldMin.y, _fieldMax.y);

    const Vec2 player = PlayerPosition();
    for (int draw = 1; draw <= kMaxAnchorDraws; ++draw) {
        _spawnPosition = Vec3(Draw(left, right), kYOffset, Draw(near, far));
        // The last draw is kept however near the player it is, so an area that is too close cannot
        // loop forever.
        if (draw == kMaxAnchorDraws) {
            engine::Log::Info("Try Count Passed 100");
        } else if (glm::distance(player, Vec2(_spawnPosition.x, _spawnPosition.z)) >= kMinDistanceToPlayer) {
            break;
        }
    }

    const SpawnPattern* pattern = nullptr;
    for (const auto& candidate : _spawnPatterns) {
        if (candidate->CanFit(spawnCount)) {
            pattern = candidate.get();
            break;
        }
    }
    if (pattern == nullptr) {
        pattern = engine::Random().Pick(_spawnPatterns).get();
    }
    const std::vector<Vec3> positions = pattern->GetPositions(spawnCount, _spawnPosition, kYOffset);

    engine::Object& parent = *_botParent;
    // The parent is unturned and placed at the group's middle before the bots join it, so that
    // LookAt swings them about that middle.
    parent.SetRotation(engine::kNoRotation);
    parent.SetPosition(GetMidPoint(positions));
    const engine::Template& botTemplate = match::SceneController::Instance()->CoinRushBot;
    for (const Vec3& position : positions) {
        engine::Object& bot = KivObjectPoolManager::Spawn(botTemplate);
        bot.SetPosition(position);
        bot.SetParent(&parent);
        _bots.emplace_back(bot.GetComponent<CoinRushCharacterBehaviour>());
    }
    if (_player) {
        parent.LookAt(_player->GetObject().Position());
    }
    // The bots leave the parent so that moving it for the next wave does not drag them along. Each
    // step shortens the child list, hence index 0 throughout.
    while (parent.ChildCount() > 0) {
        parent.Child(0).SetParent(nullptr);
    }
}

Vec3 CoinRushSpawnController::GetMidPoint(const std::vector<Vec3>& positions) {
    Vec3 sum(0);
    for (const Vec3& position : positions) {
        sum += position;
    }
    // The list must not be empty, as the sum is divided by its size.
    return sum / static_cast<float>(positions.size());
}

void CoinRushSpawnController::DisposePlayers() {
    if (_player) {
        KivObjectPoolManager::Recycle(*_player);
    }
    for (const auto& bot : _bots) {
        if (bot) {
            KivObjectPoolManager::Recycle(*bot);
        }
    }
    // Nothing stands under it any more, and a new run makes its own.
    if (_botParent) {
        _botParent->Destroy();
    }
}

} // namespace quendrix::coinrush
