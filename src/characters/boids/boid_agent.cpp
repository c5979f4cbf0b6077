/*
 * Turns one character's situation into movement in two stages with separate timing. The first
 * fills `_boidContext` with flags for the charge, the ball's holder, the zones and the ranges. The
 * second reads those flags, lets the table choose a steering behaviour, and adds its wish and the
 * weighted flocking rules to the current velocity. Between two looks the flags stay as they were,
 * except that a shot clears two of them. Construction joins the brain and installs the actions,
 * and `DisposeBoid` undoes both.
 */
#include "characters/boids/boid_agent.h"

#include "characters/boids/ai_brain.h"
#include "characters/boids/boid_behaviour_config.h"
#include "characters/boids/flocking.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/match_controller.h"

namespace quendrix::characters {

using engine::Vec3;

namespace {

constexpr float kPassCharge = 0.7F;
constexpr float kShotCharge = 0.99F;
/// The ball counts as ahead within this many physics steps of turning.
constexpr float kTurningSteps = 2.5F;

} // namespace

BoidAgent::BoidAgent(match::MatchController& matchController, AIBrain& brain, CharacterBehaviour& character,
                     const BotBehaviourConfig& config)
    : BotAgent(matchController, character, config),
      _brain(&brain),
      _boidId(brain.AddBoid(*this)),
      _config(brain.GetClosestPoint(*this).second) {
    TakeOver();
    CharacterActions actions = CommonActions();
    // Only the kick-off differs from the common actions. `StartMatch` calls the character's
    // default itself, so that still runs, and then opens `Tick`.
    actions.StartMatch = engine::Bind(this, &BoidAgent::StartMatch);
    character.SetActions(std::move(actions));
    if (character.MatchStarted()) {
        PrepareToPlay();
    }
}

void BoidAgent::DisposeBoid() {
    if (_brain) {
        _brain->RemoveBoid(*this);
    }
    // The installed kick-off action is bound to this agent, so it has to be replaced before the
    // owner lets the agent go.
    Character().SetActions(CharacterActions(Character()));
    Dispose();
}

Vec3 BoidAgent::GetVelocity() const {
    return Character().Rigidbody().Velocity();
}

void BoidAgent::TakeShot() {
    Character().Shoot();
    // The flags come from the last look, not from the charge now. Left set, they would let the
    // next steering turn shoot again before `Think` has read the new charge.
    _boidContext.PassReady = false;
    _boidContext.ShootReady = false;
}

void BoidAgent::StartMatch() {
    Character().DefaultStartMatch();
    PrepareToPlay();
    _matchStarted = true;
}

void BoidAgent::PrepareToPlay() {
    Character().ClearSlideTackle();
}

void BoidAgent::Tick(float deltaTime) {
    if (!_matchStarted) {
        return;
    }
    _timeToResponse -= deltaTime;
    // The timer starts at 0, so the first tick after the kick-off looks at once. It is set anew
    // rather than added to: with a reaction time of 0.25 and frames of 0.1 it runs 0.15, 0.05,
    // -0.05, and the looks come 0.3 apart.
    if (_timeToResponse <= 0) {
        Think();
        _timeToResponse = _brain->Parameters().ReactionTime;
    }
    // With three boids, id 1 steers when its count is 1, 4, 7 and so on. The count goes up before
    // the feet are checked, so a boid that is sliding or tackled keeps its place in the rota.
    if (_frames++ % _brain->GetBoidCount() == _boidId && IsOnItsFeet()) {
        Steer(deltaTime);
    }
}

void BoidAgent::Think() {
    _boidContext.PassReady = Character().ChargeAmount() > kPassCharge;
    _boidContext.ShootReady = Character().ChargeAmount() > kShotCharge;
    const match::BallBehaviour* ball = Match()->Ball();
    CheckBall(ball);
    CheckZones();
    CheckRanges(ball);
}

// A loose or missing ball leaves all three flags false. The holder itself gets both `HasBall` and
// `TeamHasBall`, so readers must ask for `HasBall` first.
void BoidAgent::CheckBall(const match::BallBehaviour* ball) {
    const CharacterBehaviour* holder = ball != nullptr ? ball->BallOwner() : nullptr;
    _boidContext.HasBall = holder == &Character();
    _boidContext.TeamHasBall = holder != nullptr && holder->Side() == Character().Side();
    _boidContext.OpponentHasBall = holder != nullptr && !_boidContext.TeamHasBall;
}

void BoidAgent::CheckZones() {
    const match::GameFieldBehaviour* field = Match()->GameField();
    // Without a field the zone flags keep their last values.
    if (field == nullptr) {
        return;
    }
    const bool home = Character().Side() == match::Side::Home;
    const auto inside = [this](const engine::Collider& zone) { return zone.Bounds().Contains(GetPosition()); };
    // Its own box is its own half too. A holder there would otherwise be in no zone, and the neutral behaviour runs
    // at the ball at its own feet: straight on, into a wall, a corner or its own goal.
    _boidContext.InsideFriendlySide =
        inside(home ? field->HomeSide() : field->AwaySide()) || inside(home ? field->HomeBox() : field->AwayBox());
    _boidContext.InsideOpponentSide = inside(home ? field->AwaySide() : field->HomeSide());
    _boidContext.InsideOpponentBox = inside(home ? field->AwayBox() : field->HomeBox());
}

void BoidAgent::CheckRanges(const match::BallBehaviour* ball) {
    const Vec3 toBall = ball != nullptr ? ball->GetObject().Position() - GetPosition() : Vec3(0);
    const bool ahead =
        ball != nullptr && engine::Angle(GetVelocity(), toBall) < Stats().MaxRotationSpeed * kTurningSteps;
    // A ball inside both distances sets both flags. One outside the turning angle sets neither,
    // however near it is.
    _boidContext.BallInMarkingRange = ahead && glm::length(toBall) < _brain->Parameters().MarkingDistance;
    _boidContext.BallInCriticalRange = ahead && glm::length(toBall) < _brain->Parameters().CriticTackleDistance;
}

void BoidAgent::Steer(float deltaTime) {
    const Vec3 velocity = GetVelocity();
    const RuleSetResult wish = CalculateForCurrent();
    // The wish is a change added to the present velocity, not a target velocity: a wish of zero
    // keeps the boid running, and only the exact opposite of its velocity stops it.
    const Vec3 total = velocity + wish.Velocity + wish.Rule1Factor * flocking::Cohesion(*_brain, *this) +
                       wish.Rule2Factor * flocking::Separation(*_brain, *this) +
                       wish.Rule3Factor * flocking::Alignment(*_brain, *this) +
                       wish.Rule4Factor * flocking::Bounds(*_brain, *this, deltaTime);
    // The behaviour may have begun a slide.
    if (!IsOnItsFeet()) {
        return;
    }
    CharacterBehaviour& character = Character();
    const bool standing = character.State() == CharacterStates::Idle;
    if (total == Vec3(0)) {
        if (!standing) {
            character.StopRunning();
        }
        return;
    }
    if (standing) {
        character.SetBoostLevel(0);
        character.StartRunning();
    }
    // Only the excess is cut: at a top speed of 8, a total of length 26 becomes 8 and one of
    // length 5 stays 5.
    character.SetTargetDirection(engine::ClampMagnitude(total, character.TopSpeed()));
}

RuleSetResult BoidAgent::CalculateForCurrent() {
    if (!_config) {
        return {Vec3(0), 1, 1, 1, 1};
    }
    const bool celebrating = _brain->GetScorerChar() != nullptr || _brain->MatchDraw();
    return BoidBehaviourConfig::GetCalculationMethod(_config->Choose(_boidContext, celebrating))(*_brain, *this);
}

bool BoidAgent::IsOnItsFeet() const {
    return Character().State() != CharacterStates::Sliding && Character().State() != CharacterStates::Tackled;
}

} // namespace quendrix::characters
