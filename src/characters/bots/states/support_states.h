#pragma once

#include "characters/bots/states/basic_state.h"

/// What a bot does while it is not after the ball.
namespace quendrix::characters {

/// Marks the nearest opponent whom nobody else marks.
class Attack final : public BasicState {
private:
    void OnStateEntered() override;
    void OnStateExited() override;
    void StateUpdate() override;

    engine::Routine PickTargetCoroutine();
    std::string PickTargetCoroutineKey() const { return "Attack" + std::to_string(Id()); }
    bool MarkedByAnotherPlayer(const CharacterBehaviour& opponent) const;
    engine::Vec3 GetTargetDirection() const;

    engine::Ref<CharacterBehaviour> _target;
    engine::Vec3 _targetDir{0};
    float _timer = 0;
};

/// Keeps to the kick-off spot, and moves up when the ball is deep in the attack.
class HoldPosition final : public BasicState {
private:
    void OnStateEntered() override;
    void StateUpdate() override;

    engine::Vec3 TargetPos() const;

    engine::Vec3 _initialPosition{0};
};

/// Asks the human for the ball, and runs to the end of a free passing lane.
class CallForPass final : public BasicState {
public:
    /// `cooldownDuration` between two plans; the `angle` of the fan of lanes, and its `segments`.
    void Describe(engine::Fields& fields) override;

private:
    void OnStateEntered() override;
    void OnStateExited() override;
    void OnStateUpdated() override;

    void Plan();
    /// The lanes' turns from straight upfield in degrees, the smallest first.
    std::vector<float> CreateNodes() const;
    std::optional<engine::Vec3> RaycastSweep() const;
    void BounceOffWalls();

    float _cooldownDuration = 0.5F;
    float _angle = 90;
    float _segments = 10;

    engine::Vec3 _targetPos{0};
    engine::Vec3 _targetDir{0};
    float _timer = 0;
    float _snappingAngle = 0;
};

/// Runs from one random point of the ground to the next.
class RandomRun final : public BasicState {
private:
    void OnStateEntered() override;
    void OnStateExited() override { Agent().StopMovement(); }
    void StateUpdate() override;

    void PickTarget();

    engine::Bounds _bounds;
    engine::Vec3 _target{0};
};

} // namespace quendrix::characters
