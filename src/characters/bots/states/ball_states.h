#pragma once

#include "characters/bots/states/basic_state.h"

/// What a bot does with the ball. It kicks by stopping, in the direction that it faces.
namespace quendrix::characters {

/// Runs at the goal, and shoots when nobody is in the way.
class Dribble final : public BasicState {
private:
    void StateUpdate() override;

    bool FreeToShoot() const;
};

/// Gets rid of the ball: to the human if there is a pass, else towards the goal.
class TossTheBallAway final : public BasicState {
private:
    void StateUpdate() override;

    bool PassAvailability(const engine::Vec3& toPlayer) const;
    bool IsDirectionSuitableForPassing(const engine::Vec3& direction) const;
    bool IsDirectionSuitableForShooting(const engine::Vec3& direction) const;
};

} // namespace quendrix::characters
