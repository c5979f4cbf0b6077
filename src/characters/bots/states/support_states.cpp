/*
 * Moves the bots that are not after the ball: they mark an opponent, hold their place, offer a
 * pass to the human or run about. `Attack` finds its opponent in a coroutine and publishes it as
 * the context's marked player, which other bots read so that no two choose the same one.
 * `HoldPosition` and `RandomRun` derive a spot and steer at it on acting updates. `CallForPass`
 * replaces the base's update, so it runs on every frame and counts its timer in plain delta time.
 */
#include "characters/bots/states/support_states.h"

#include "characters/bots/ai_controller.h"
#include "characters/bots/helpers/geometry_utility.h"
#include "characters/bots/helpers/nearest.h"
#include "engine/core/time.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/field/game_field_behaviour.h"
#include "match/match_controller.h"

namespace quendrix::characters {

using engine::Vec3;
using foundation::CoroutineController;

namespace {

constexpr float kDeepAttackPercentage = 75;
constexpr float kAdvance = 15;
constexpr float kOnTheSpot = 2;
constexpr float kArrived = 1;
constexpr float kLaneRadius = 2;
constexpr float kWallLookAhead = 5;

} // namespace

void Attack::OnStateEntered() {
    // The search may take many updates, so the direction and the mark are set only when it ends by
    // itself. Until then `StateUpdate` has no target and returns.
    CoroutineController::StartCoroutine(PickTargetCoroutine(), PickTargetCoroutineKey(), true,
                                        engine::Bind(this, [this](bool stopped) {
                                            // After a goal the marked player is the scorer.
                                            if (!stopped && _target && !Context().Is(Flag::Goal)) {
                                                _targetDir = GetTargetDirection();
                                                Context().SetMarkedPlayer(_target.Get());
                                            }
                                        }));
    _timer = Context().ChaseDecisionCooldown();
    if (!IsMoving()) {
        Agent().StartMovement();
    }
}

void Attack::OnStateExited() {
    // Giving up the mark frees the opponent for other bots. After a goal it has to stay, as
    // `EnjoyGoal` reads the scorer from it.
    if (!Context().Is(Flag::Goal)) {
        Context().SetMarkedPlayer(nullptr);
    }
    // Otherwise a search that has found nobody would go on polling after the state is left.
    if (CoroutineController::IsCoroutineRunning(PickTargetCoroutineKey())) {
        CoroutineController::StopCoroutine(PickTargetCoroutineKey());
    }
}

void Attack::StateUpdate() {
    if (!_target) {
        return;
    }
    if (_target->State() == CharacterStates::Tackled) {
        // With the target cleared, the bot gets no new direction from here until the search finds
        // someone on their feet.
        _target = nullptr;
        CoroutineController::StartCoroutine(PickTargetCoroutine(), PickTargetCoroutineKey(), true);
        return;
    }
    _timer -= ActingTime();
    if (_timer <= 0) {
        _targetDir = GetTargetDirection();
        _timer = Context().ChaseDecisionCooldown();
    }
    RunTowards(_targetDir);
}

// Looks again on every fixed update until an opponent is free. If all of them are marked or down,
// it simply keeps waiting.
engine::Routine Attack::PickTargetCoroutine() {
    engine::Ref<CharacterBehaviour> found;
    while (!found) {
        found = NearestCharacter(Context().Field()->Players(), Position(), [this](const CharacterBehaviour& other) {
            return other.Side() != Agent().GetSide() && other.State() != CharacterStates::Tackled &&
                   !MarkedByAnotherPlayer(other);
        });
        co_await engine::WaitForFixedUpdate();
    }
    _target = found;
}

bool Attack::MarkedByAnotherPlayer(const CharacterBehaviour& opponent) const {
    return std::ranges::any_of(Context().Field()->Players(), [&](const engine::Ref<CharacterBehaviour>& player) {
        // Only bots have a context, so an opponent whom the human follows still counts as free.
        const AIContext* context = player && player->IsBot() ? Match().AiController().GetContext(*player) : nullptr;
        return context != nullptr && context->MarkedPlayer() == &opponent;
    });
}

Vec3 Attack::GetTargetDirection() const {
    const Vec3 mark = _target->GetObject().Position();
    // From afar the bots come in at their own offsets, which spreads them out; close up, the
    // offset would lead past the mark.
    return DirectionTo(IsFar(mark) ? mark + Context().TargetOffset() : mark);
}

void HoldPosition::OnStateEntered() {
    _initialPosition = Agent().GetInitialPosition()->Position();
}

Vec3 HoldPosition::TargetPos() const {
    const match::GameFieldBehaviour& field = *Context().Field();
    const match::Side side = Agent().GetSide();
    if (field.GetBallFieldPositionPercentage(side) < kDeepAttackPercentage) {
        return _initialPosition;
    }
    // The sides move opposite ways along the same axis, 15 from their initial position. At 74
    // percent a bot is still at home, at 75 it moves up.
    return _initialPosition + field.HomeDirection() * (side == match::Side::Away ? kAdvance : -kAdvance);
}

void HoldPosition::StateUpdate() {
    const Vec3 spot = TargetPos();
    const bool standing = Agent().GetState() == CharacterStates::Idle;
    if (DistanceTo(spot) < kOnTheSpot) {
        if (!standing) {
            Agent().StopMovement();
        }
    } else if (standing) {
        // Starting and steering take separate acting updates: the bot gets its direction once it
        // is no longer idle.
        Agent().StartMovement();
    } else {
        RunTowards(DirectionTo(spot));
    }
}

void CallForPass::Describe(engine::Fields& fields) {
    fields.Optional("cooldownDuration", _cooldownDuration);
    fields.Optional("angle", _angle);
    // `CreateNodes` divides by this count. A negative one would make its step negative, and its
    // loop would never end.
    if (fields.Optional("segments", _segments) && _segments <= 0) {
        fields.Fail("a fan needs at least one segment");
    }
}

void CallForPass::OnStateEntered() {
    Agent().ToggleCallForPass(true);
    // Makes the first update plan at once, before it reads the target position.
    _timer = 0;
    // The bot's own angle has to be read before it is overwritten, for the exit to put back. With
    // 360 it can take the pass whichever way it faces.
    _snappingAngle = Agent().BallCatchingAbility();
    Agent().SetBallCatchingAbility(360);
}

void CallForPass::OnStateExited() {
    Agent().ToggleCallForPass(false);
    // A character that the human took over has the human's angle by now.
    if (Agent().GetCharacter().IsBot()) {
        Agent().SetBallCatchingAbility(_snappingAngle);
    }
}

void CallForPass::OnStateUpdated() {
    const bool moving = Agent().GetState() == CharacterStates::Running;
    _timer -= engine::Time::DeltaTime();
    if (_timer <= 0) {
        Plan();
    }
    if (DistanceTo(_targetPos) < kArrived) {
        if (moving) {
            Agent().StopMovement();
        }
        return;
    }
    if (!moving) {
        Agent().StartMovement();
    }
    BounceOffWalls();
    RunTowards(_targetDir);
}

void CallForPass::Plan() {
    const std::optional<Vec3> laneEnd = RaycastSweep();
    _targetPos = laneEnd ? *laneEnd : Agent().GetClosestOpponent()->Position();
    _targetDir = DirectionTo(_targetPos);
    _timer = _cooldownDuration;
}

// Straight ahead comes first, then pairs ever further out, so the first open lane is also the
// least turned. An angle of 90 in 6 segments has steps of 15 and gives 0, 15, -15, 30 and -30;
// half the angle itself is left out.
std::vector<float> CallForPass::CreateNodes() const {
    std::vector<float> turns;
    for (float turn = 0; turn < _angle / 2; turn += _angle / _segments) {
        turns.push_back(turn);
        if (turn > 0) {
            turns.push_back(-turn);
        }
    }
    return turns;
}

std::optional<Vec3> CallForPass::RaycastSweep() const {
    const Vec3 passer = Player().GetObject().Position();
    const Vec3 start = passer + engine::kForward;
    // Lanes are as long as the human's shooting distance, so a bot at the end of one is still
    // within reach.
    const Vec3 longestPass = -Context().Field()->HomeDirection() * Player().ShootDistance();
    for (const float turn : CreateNodes()) {
        const Vec3 end = passer + engine::AngleAxis(turn, engine::kUp) * longestPass;
        const CharacterBehaviour* blocker =
            CharacterInTheWay(start, kLaneRadius, end - start, glm::distance(start, end));
        // The bot itself may stand in the lane, as it is the one to receive the ball.
        if (blocker == nullptr || blocker == &Agent().GetCharacter()) {
            return end;
        }
    }
    return std::nullopt;
}

void CallForPass::BounceOffWalls() {
    const auto walls = engine::LayerMask::Of({"BallBoundaries", "Home", "Away"});
    if (const auto hit = engine::Physics::Raycast(Position() + engine::kUp, _targetDir, kWallLookAhead, walls)) {
        // Turns the run and not the target: (0.6,0,0.8) against a wall facing (0,0,-1) becomes
        // (0.6,0,-0.8). The new direction lasts until the next plan or the next wall.
        _targetDir = glm::reflect(_targetDir, hit->normal);
    }
}

void RandomRun::OnStateEntered() {
    _bounds = Context().Field()->GetFieldBounds();
    PickTarget();
    Agent().StartMovement();
}

void RandomRun::StateUpdate() {
    if (DistanceTo(_target) < kArrived) {
        // The run to the new point starts on the next acting update.
        PickTarget();
    } else {
        RunTowards(DirectionTo(_target));
    }
}

void RandomRun::PickTarget() {
    // The drawn height is replaced by the bot's own. A point high above the ground could never
    // come within the arrival distance, and the bot would run beneath it for good.
    _target = engine::WithY(GeometryUtility::RandomPoint(_bounds), Position().y);
}

} // namespace quendrix::characters
