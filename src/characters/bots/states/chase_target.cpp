/*
 * Picks a direction to the ball or to a defensive spot, keeps it for a cooldown, and runs along it
 * on each acting update. A loose ball is judged afresh every time, a held one when the cooldown is
 * over or the bot has come to a stop. Zonal marking depends on a flag in `PlayerData`, which all
 * the bots share: the first assigned defender to leave this state ends it for the others too.
 */
#include "characters/bots/states/chase_target.h"

#include "characters/bots/helpers/defence_helper.h"
#include "engine/core/random.h"
#include "match/ball/ball_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/match_controller.h"
#include "player/config/game_config.h"
#include "player/player_data.h"

namespace quendrix::characters {

using engine::Vec3;
using player::PlayerData;

namespace {

constexpr float kSlideRange = 5;
constexpr float kStandingSpeed = 1e-5F;
// The z of the last line on a field of scale 1.
constexpr float kLastLine = 38;
constexpr float kDefensiveMargin = 20;
constexpr float kMarkingOffset = 2;
constexpr float kOnTheSpot = 0.5F;

} // namespace

void ChaseTarget::OnStateEntered() {
    Agent().StartMovement();
    if (Context().Target() != nullptr) {
        Decide(true);
    }
    _chaseFromDefensivePosition = false;
    // A percentage: with 30, a draw of 30 or less makes the bot a slider for this stay.
    _isSlider = Context().Config().BotStats.SlidingProbability >= static_cast<float>(engine::Random().Range(0, 100));
}

void ChaseTarget::OnStateExited() {
    if (Context().Is(Flag::AssignedDefensivePlayer)) {
        PlayerData::Instance().SetFirstAttackCompleted(true);
    }
}

void ChaseTarget::StateUpdate() {
    if (Context().Target() == nullptr || Match().State() != match::GameState::Playing) {
        return;
    }
    _timer -= ActingTime();
    if (Match().Ball()->BallOwner() == nullptr) {
        // `calculateOffset` ends up as the `keepApart` of `Intercept`: close to a loose ball the
        // bot stops giving way to team-mates and goes straight for it.
        Decide(!Context().IsTargetInReactionRange());
    } else if (_timer <= 0 || glm::length(Agent().GetRigidbody().Velocity()) < kStandingSpeed) {
        Decide(true);
    }
    // Repeated even when the decision stands, because the way round team-mates changes as they
    // move.
    RunTowards(_targetDir);
    if (ShouldSlide()) {
        Agent().DashForward();
    }
}

void ChaseTarget::Decide(bool calculateOffset) {
    _targetDir = GetTargetDirection(calculateOffset);
    _timer = Context().ChaseDecisionCooldown();
}

Vec3 ChaseTarget::GetTargetDirection(bool calculateOffset) {
    if (ShouldHoldZone()) {
        _chaseFromDefensivePosition = true;
        return GetDirectionToDefensivePosition();
    }
    // Once the bot has held its zone, it no longer keeps apart from team-mates when it goes on to
    // chase.
    return Chase(calculateOffset && !_chaseFromDefensivePosition);
}

Vec3 ChaseTarget::Chase(bool calculateOffset) const {
    const engine::Object& target = *Context().Target();
    // Only the assigned defender aims beside the target; the others run at it. The target must
    // have a rigidbody.
    const Vec3 offset = Context().Is(Flag::AssignedDefensivePlayer) ? Context().TargetOffset() : Vec3(0);
    return Intercept(target.Position(), target.GetComponent<engine::Rigidbody>()->Velocity(), offset, calculateOffset);
}

bool ChaseTarget::ShouldHoldZone() const {
    return player::GameConfig::Instance().AIZonalMarking && !PlayerData::Instance().FirstAttackCompleted() &&
           Agent().GetSide() == match::Side::Away && Context().Is(Flag::AssignedDefensivePlayer) &&
           !DefenceHelper::ShouldChaseTarget(Match(), Position(), kLastLine * Context().Field()->Scale().z,
                                             kDefensiveMargin);
}

Vec3 ChaseTarget::GetDirectionToDefensivePosition() const {
    const Vec3 spot =
        engine::WithY(DefenceHelper::PickDefensivePosition(Match(), Position(), kMarkingOffset, kDefensiveMargin), 0);
    // No direction once there, or the bot would keep running to and fro over the spot.
    return DistanceTo(spot) < kOnTheSpot ? Vec3(0) : DirectionTo(spot);
}

bool ChaseTarget::ShouldSlide() const {
    return _isSlider && Context().TargetDistance() < kSlideRange && Context().Is(Flag::FullCharged) &&
           Agent().GetState() != CharacterStates::Sliding && Match().BallHasOwner();
}

} // namespace quendrix::characters
