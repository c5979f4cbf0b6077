/*
 * Raises `BallHit` for the first collision after a match starts, then stays quiet until it is
 * armed again. It listens for the match events only while enabled.
 */
#include "match/field/goal_back_collider_behaviour.h"

#include "engine/core/state.h"
#include "match/match_controller.h"

namespace quendrix::match {
namespace {

struct BallHitEvent : engine::Event<> {};

} // namespace

engine::Event<>& GoalBackColliderBehaviour::BallHit() {
    return engine::State<BallHitEvent>();
}

void GoalBackColliderBehaviour::OnEnable() {
    MatchController::MatchStarted().Subscribe(this, &GoalBackColliderBehaviour::Arm);
    MatchController::MatchEnded().Subscribe(this, &GoalBackColliderBehaviour::Disarm);
}

void GoalBackColliderBehaviour::OnDisable() {
    MatchController::MatchStarted().Unsubscribe(this, &GoalBackColliderBehaviour::Arm);
    MatchController::MatchEnded().Unsubscribe(this, &GoalBackColliderBehaviour::Disarm);
}

void GoalBackColliderBehaviour::OnCollisionEnter(const engine::Collision& /*collision*/) {
    // The flag is lowered before the event is raised, so a further collision during the listeners'
    // work reports nothing.
    if (std::exchange(_checkBallHit, false)) {
        BallHit().Raise();
    }
}

} // namespace quendrix::match
