#pragma once

#include <memory>

#include "coinrush/character_stats.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "match/match_types.h"

namespace quendrix::engine {
class Animator;
class Rigidbody;
} // namespace quendrix::engine
namespace quendrix::characters {
class PlayerBodyBehaviour;
}
namespace quendrix::progression {
struct HatItemData;
struct UniformItemData;
} // namespace quendrix::progression

namespace quendrix::coinrush {

/// Moves a character of a CoinRush run, the player's and every bot alike: it turns towards the wanted direction by a
/// fixed amount a physics step, which falls with speed, and runs up to the limit of its speed level. It charges while
/// it keeps moving. Its controllers only ever ask it to move or halt.
class CoinRushCharacterBehaviour final : public engine::Component {
public:
    /// 0 running, 1 charged, 2 raging.
    enum SpeedLevel { Running = 0, Charged = 1, Raging = 2 };

    /// A moving character entered the raging level.
    static engine::Event<CoinRushCharacterBehaviour&>& CharacterRaging();

    void Describe(engine::Fields& fields) override;

    /// Ignored for a direction of length 0.1 or less; the character keeps its course.
    void Move(const engine::Vec3& direction);
    void Halt();
    /// Halted, unturned and still.
    void Reset();
    /// Only while moving.
    void TryRaging();
    void SetSpeedLevel(int level);
    /// Either may be null, which keeps that part of the look.
    void SetSkinData(const progression::UniformItemData* uniform, const progression::HatItemData* hat);
    void Celebrate();
    void UpdateStats(const CharacterStats& stats) { _characterStats = stats; }
    const CharacterStats& GetOriginalStats() const;
    float GetMaxSpeed() const;
    float GetInitialSpeedLimit() const;
    static bool ValidateMovementInput(const engine::Vec3& direction);

    const CharacterStats& Stats() const { return _characterStats; }
    bool IsMoving() const { return _move; }
    float Speed() const { return _speed; }
    float Charge() const { return _charge; }
    int CurrentSpeedLevel() const { return _speedLevel; }
    /// Zero while halted.
    const engine::Vec3& TargetDirection() const { return _targetDirection; }
    engine::Rigidbody& Rigidbody() const { return *_rigidBody; }
    /// The body's; may be null.
    engine::Animator* Animator() const { return _animator.Get(); }
    characters::PlayerBodyBehaviour& Body() const { return *_characterBody; }
    const progression::UniformItemData* Uniform() const { return _uniform; }
    const progression::HatItemData* Hat() const { return _hat; }

    match::Side Side = match::Side::None;

private:
    void OnEnable() override;
    /// Like `Reset`, but it leaves the turn: a bot that is knocked over is switched off while its body flies.
    void OnDisable() override;
    void Stop();
    void OnUpdate() override;
    void OnFixedUpdate() override;

    std::string ChargeRoutineKey() const;
    engine::Routine ChargeRoutine();
    void FaceTowardsAndMove();

    std::shared_ptr<const CharacterConfiguration> _parameters;
    engine::Ref<characters::PlayerBodyBehaviour> _characterBody;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::Animator> _animator;

    CharacterStats _characterStats;
    engine::Vec3 _targetDirection{0};
    float _charge = 0;
    float _speed = 0;
    bool _move = false;
    int _speedLevel = Running;
    const progression::UniformItemData* _uniform = nullptr;
    const progression::HatItemData* _hat = nullptr;
};

} // namespace quendrix::coinrush
