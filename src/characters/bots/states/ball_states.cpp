/*
 * Steers a bot that holds the ball and decides when it lets go. Both states set a direction on
 * each acting update, and kick by stopping once the shot is charged and ready and their own test
 * of the aim passes. The lanes are tested with the sphere cast of the base class.
 */
#include "characters/bots/states/ball_states.h"

namespace quendrix::characters {

using engine::Vec3;

namespace {

constexpr float kShotLaneRadius = 2;
constexpr float kShotLaneLength = 100;
constexpr float kPassLaneRadius = 3;
constexpr float kAimTolerance = 10;

} // namespace

void Dribble::StateUpdate() {
    if (!IsMoving()) {
        Agent().StartMovement();
    }
    if (CanShoot() && FreeToShoot()) {
        Agent().StopMovement();
        Context().ShotFired();
    }
    RunTowards(DirectionTo(Context().OpponentGoal().Position()));
}

// Two tests must pass: no standing character, team-mate or opponent, is in the lane to the goal,
// and the bot faces the goal closely enough for a ray along its facing to reach the goal's layer
// within shooting distance.
bool Dribble::FreeToShoot() const {
    const engine::Object& goal = Context().OpponentGoal();
    if (CharacterInTheWay(Position(), kShotLaneRadius, goal.Position() - Position(), kShotLaneLength) != nullptr) {
        return false;
    }
    return engine::Physics::Raycast(Position() + engine::kUp, Agent().GetTransform().Forward(),
                                    Agent().GetAppropriateShootingDistance(), {1U << goal.Layer()})
        .has_value();
}

void TossTheBallAway::StateUpdate() {
    const Vec3 toPlayer = DirectionTo(Player().GetObject().Position());
    const Vec3 direction = PassAvailability(toPlayer) ? toPlayer : DirectionTo(Context().OpponentGoal().Position());
    // The bot first has to turn: it keeps steering this way until its facing is within the
    // tolerance.
    Agent().MoveTowards(direction);
    if (CanShoot() && IsDirectionSuitableForShooting(direction)) {
        Agent().StopMovement();
    }
}

// The human must be the first character that the sphere meets, so another team-mate in the lane
// rules the pass out as an opponent does.
bool TossTheBallAway::PassAvailability(const Vec3& toPlayer) const {
    return Player().Side() == Agent().GetSide() && IsDirectionSuitableForPassing(toPlayer) &&
           CharacterInTheWay(Position() + engine::kUp, kPassLaneRadius, toPlayer,
                             Agent().GetAppropriateShootingDistance()) == &Player();
}

// Less than a right angle off the way to the goal: 60 degrees gives 0.5 and passes, a square ball
// gives 0 and does not.
bool TossTheBallAway::IsDirectionSuitableForPassing(const Vec3& direction) const {
    return glm::dot(DirectionTo(Context().OpponentGoal().Position()), direction) > 0;
}

bool TossTheBallAway::IsDirectionSuitableForShooting(const Vec3& direction) const {
    return engine::Angle(Agent().GetTransform().Forward(), direction) < kAimTolerance;
}

} // namespace quendrix::characters
