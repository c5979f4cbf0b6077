#pragma once

#include "engine/core/math.h"

namespace quendrix::characters {

class AIBrain;
class CharacterBehaviour;
class IBoid;

/// Where a behaviour wants to go, and how much each rule of the flock may bend that.
struct RuleSetResult {
    engine::Vec3 Velocity{0};
    /// Cohesion, separation, alignment and bounds.
    float Rule1Factor = 0;
    float Rule2Factor = 0;
    float Rule3Factor = 0;
    float Rule4Factor = 0;
};

/// The boids' behaviours. `GivePass`, `TakeShot` and `SlideToEnemy` also kick or slide when the moment has come.
namespace steering {

RuleSetResult RunToBall(const AIBrain& brain, IBoid& boid);
RuleSetResult RunToBaller(const AIBrain& brain, IBoid& boid);
/// Half-way between the ball and the own goal.
RuleSetResult CloseTheGap(const AIBrain& brain, IBoid& boid);
RuleSetResult AttackToSupporter(const AIBrain& brain, IBoid& boid);
RuleSetResult GivePass(const AIBrain& brain, IBoid& boid);
RuleSetResult TakeShot(const AIBrain& brain, IBoid& boid);
RuleSetResult RunWithBaller(const AIBrain& brain, IBoid& boid);
RuleSetResult RunToGoal(const AIBrain& brain, IBoid& boid);
/// Into the middle of the opponents.
RuleSetResult RequestPass(const AIBrain& brain, IBoid& boid);
RuleSetResult AttackToCloseEnemy(const AIBrain& brain, IBoid& boid);
RuleSetResult Celebration(const AIBrain& brain, IBoid& boid);
RuleSetResult SlideToEnemy(const AIBrain& brain, IBoid& boid);

/// Null when there is none.
CharacterBehaviour* FindClosestEnemy(const AIBrain& brain, const IBoid& boid);

} // namespace steering
} // namespace quendrix::characters
