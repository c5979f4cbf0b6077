#pragma once

#include "engine/scene/component.h"

namespace quendrix::match {

/// The wall behind a cloth net. It reports the first hit of a match, by any body.
class GoalBackColliderBehaviour final : public engine::Component {
public:
    static engine::Event<>& BallHit();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Arm() { _checkBallHit = true; }
    void Disarm() { _checkBallHit = false; }

    bool _checkBallHit = false;
};

} // namespace quendrix::match
