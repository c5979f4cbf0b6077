#pragma once

#include <memory>
#include <vector>

#include "coinrush/spawning/spawn_pattern.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace quendrix::coinrush {

class CoinRushCharacterBehaviour;

/// Puts the player's character on the field when a run starts, and then a wave of bots every `CrSpawnInterval`
/// seconds: ahead of the player until the player has gone a tenth of the usable half-length beyond the centre, behind
/// the player from then on. Each wave stands in a formation whose apex points at the player.
class CoinRushSpawnController final : public engine::Tracked {
public:
    /// Positions on the field are (world x, world z).
    using Range = engine::Vec2;

    explicit CoinRushSpawnController(const engine::Bounds& fieldBounds);
    ~CoinRushSpawnController() override;
    CoinRushSpawnController(const CoinRushSpawnController&) = delete;
    CoinRushSpawnController& operator=(const CoinRushSpawnController&) = delete;

    /// The player and the first wave.
    void InitialSpawn();
    /// Waves until it is stopped.
    engine::Routine BotSpawnRoutine();
    /// The ranges are in units of the usable half-field from the centre, either way round. A count below 1 spawns
    /// nothing.
    void SpawnWave(int spawnCount, const Range& horizontal, const Range& vertical);
    void SpawnWave(int spawnCount) { SpawnWave(spawnCount, {1, 1}, {1, 1}); }
    static engine::Vec3 GetMidPoint(const std::vector<engine::Vec3>& positions);
    /// The player and every bot of the run back to the pool; a bot that its disposer has already returned is
    /// destroyed, so that a later run gets fresh ones.
    void DisposePlayers();

    CoinRushCharacterBehaviour* Player() const { return _player.Get(); }
    /// Every bot of the run, in spawn order; the list only grows.
    const std::vector<engine::Ref<CoinRushCharacterBehaviour>>& Bots() const { return _bots; }
    /// The player's (x, z), kept within the usable field.
    engine::Vec2 PlayerPosition() const;
    /// From -1 to 1 across the usable field of a field centred on the origin; y tells how far the player has
    /// advanced along its length.
    engine::Vec2 PlayerPositionPercentage() const;
    /// Where the last wave was anchored.
    const engine::Vec3& SpawnPosition() const { return _spawnPosition; }

private:
    static constexpr float kMinDistanceToPlayer = 20;
    static constexpr engine::Vec2 kMapScaler{0.4F, 0.55F};
    static constexpr float kBehindAreaSpawnThreshold = 0.1F;
    static constexpr float kYOffset = 0;
    static constexpr int kMaxAnchorDraws = 100;

    engine::Ref<CoinRushCharacterBehaviour> _player;
    std::vector<engine::Ref<CoinRushCharacterBehaviour>> _bots;
    engine::Vec2 _fieldMin{0};
    engine::Vec2 _fieldMax{0};
    engine::Vec2 _fieldHalfSize{0};
    engine::Bounds _fieldBounds;
    engine::Vec3 _spawnPosition{0};
    std::vector<std::unique_ptr<SpawnPattern>> _spawnPatterns;
    /// Turns a wave to face the player.
    engine::Ref<engine::Object> _botParent;
};

} // namespace quendrix::coinrush
