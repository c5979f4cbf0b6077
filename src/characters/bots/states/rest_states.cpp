/*
 * Sets up what the graph chooses from when a bot comes to rest, and plays out the time after a
 * goal. `Idle` writes the possession flags and the target that the chase reads. `EnjoyGoal` takes
 * the marked player as the scorer, and a bot that is not sad and has none as the scorer itself.
 */
#include "characters/bots/states/rest_states.h"

#include "match/ball/ball_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/match_controller.h"
#include "player/config/game_config.h"

namespace quendrix::characters {

using engine::Vec3;

void Idle::OnStateEntered() {
    const bool hasBall = Agent().GetCharacter().HasBall();
    const auto owners = Match().BallOwners();
    // The first owner speaks for them all. A bot that has the ball itself counts even if the list
    // is empty.
    const bool ours = hasBall || (!owners.empty() && owners.front()->Side() == Agent().GetSide());
    const match::BallBehaviour* ball = Context().Field()->Ball();
    Context().Set(Flag::TeamHasBall, ours);
    Context().Set(Flag::HasBall, hasBall);
    // The ball is a target only while it is loose or an opponent has it; without a target the
    // chase does nothing.
    Context().SetTarget(ours || ball == nullptr ? nullptr : &ball->GetObject());
}

void EnjoyGoal::StateUpdate() {
    constexpr float kNearEnough = 10;
    const CharacterBehaviour* scorer = Context().MarkedPlayer();
    const bool sad = Context().Is(Flag::Sad);
    Vec3 party(0);
    if (scorer != nullptr) {
        party = scorer->GetObject().Position();
    } else if (const match::GameFieldBehaviour* field = Context().Field()) {
        party = field->MiddlePoinTransform().Position();
    }

    // The sad ones stop wherever they are, the others within 10 of the party.
    if (sad || DistanceTo(party) < kNearEnough) {
        if (IsMoving()) {
            if (scorer == nullptr && !sad) {
                Agent().CelebratingDash(player::GameConfig::Instance().CelebratingSlidePower);
            }
            Agent().StopMovement();
        }
    } else if (IsMoving()) {
        Agent().MoveTowards(scorer != nullptr ? GetTargetDirection(*scorer) : DirectionTo(party));
    } else {
        Agent().StartMovement();
    }
}

Vec3 EnjoyGoal::GetTargetDirection(const CharacterBehaviour& scorer) const {
    // The reverse of the chase: here the assigned defender goes straight to the scorer and the
    // others aim beside it.
    const Vec3 offset = Context().Is(Flag::AssignedDefensivePlayer) ? Vec3(0) : Context().TargetOffset();
    return Intercept(scorer.GetObject().Position(), scorer.Rigidbody().Velocity(), offset, true);
}

} // namespace quendrix::characters
