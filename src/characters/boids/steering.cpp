/*
 * Holds the behaviours that `BoidBehaviourConfig` hands out. Each looks at the brain's shared
 * context and returns a wished change of velocity with four weights, for cohesion, separation,
 * alignment and bounds in that order. `BoidAgent::Steer` adds these to the present velocity, so a
 * zero wish means running on. Three of them can also act on the character at once, by a shot or a
 * slide.
 */
#include "characters/boids/steering.h"

#include "characters/boids/ai_brain.h"
#include "characters/bots/helpers/nearest.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "match/ball/ball_behaviour.h"

namespace quendrix::characters::steering {

using engine::Vec3;

namespace {

constexpr float kPassLead = 0.4F;
constexpr float kPassAngle = 20;
constexpr float kShotRange = 0.9F;
constexpr float kShotAngle = 15;
constexpr float kSlideRange = 10;
constexpr float kSlideAngle = 15;
constexpr float kSlideCharge = 0.7F;
constexpr float kNearEnough = 10;

/// The usual weights: every rule but cohesion.
RuleSetResult InFormation(const Vec3& velocity) {
    return {velocity, 0, 1, 1, 1};
}

RuleSetResult Brake(const IBoid& boid) {
    // Cancels the present velocity when `Steer` adds the two, which brings the boid to a stop
    // unless it is out of bounds.
    return {-boid.GetVelocity(), 0, 0, 0, 1};
}

bool IsHome(const IBoid& boid) {
    return boid.GetCharacter().Side() == match::Side::Home;
}

Vec3 Forward(const IBoid& boid) {
    return boid.GetCharacter().GetObject().Forward();
}

Vec3 To(const engine::Component& thing, const IBoid& from) {
    return thing.GetObject().Position() - from.GetPosition();
}

Vec3 Goal(const AIBrain& brain, bool home) {
    return (home ? brain.GetContext().HomeGoalTransform : brain.GetContext().AwayGoalTransform)->Position();
}

Vec3 ToTargetGoal(const AIBrain& brain, const IBoid& boid) {
    return Goal(brain, !IsHome(boid)) - boid.GetPosition();
}

const BrainContext::Characters& Enemies(const AIBrain& brain, const IBoid& boid) {
    return IsHome(boid) ? brain.GetContext().AwayPlayers : brain.GetContext().HomePlayers;
}

/// The boid nearest to the ball pays no heed to the flock.
float FlockWeight(const AIBrain& brain, const IBoid& boid) {
    return brain.GetContext().ClosestBoidToBall == &boid ? 0 : 1;
}

/// To a point behind the ball's carrier. Without one, to the middle of the pitch.
Vec3 ToBaller(const AIBrain& brain, const IBoid& boid, float behind) {
    const CharacterBehaviour* baller = brain.GetContext().Baller.Get();
    return baller != nullptr ? To(*baller, boid) - baller->GetObject().Forward() * behind : -boid.GetPosition();
}

} // namespace

RuleSetResult RunToBall(const AIBrain& brain, IBoid& boid) {
    const match::BallBehaviour* ball = brain.GetContext().Ball.Get();
    const float flock = FlockWeight(brain, boid);
    // For the boid nearest to the ball the weight of the bounds drops to 0 as well, so it may
    // leave the volume to fetch the ball. `RunToBaller` keeps that weight at 1.
    return ball != nullptr ? RuleSetResult{To(*ball, boid), 0, flock, flock, flock} : RuleSetResult{};
}

RuleSetResult RunToBaller(const AIBrain& brain, IBoid& boid) {
    const float flock = FlockWeight(brain, boid);
    return {ToBaller(brain, boid, 0), 0, flock, flock, 1};
}

RuleSetResult CloseTheGap(const AIBrain& brain, IBoid& boid) {
    const match::BallBehaviour* ball = brain.GetContext().Ball.Get();
    if (ball == nullptr) {
        return InFormation(Vec3(0));
    }
    // Aims halfway between its own goal and the ball: with the goal at z -50 and the ball at z 10,
    // the boid heads for z -20.
    return InFormation((Goal(brain, IsHome(boid)) + ball->GetObject().Position()) / 2.0F - boid.GetPosition());
}

RuleSetResult AttackToSupporter(const AIBrain& brain, IBoid& boid) {
    const CharacterBehaviour* baller = brain.GetContext().Baller.Get();
    const bool ours = baller != nullptr && baller->Team() == boid.GetCharacter().Team();
    // Without a carrier of its own team the boid wishes for its own velocity, so it holds its
    // heading and speeds up towards its top speed.
    return InFormation(ours ? To(*baller, boid) + Vec3(0, 0, 3) : boid.GetVelocity());
}

RuleSetResult GivePass(const AIBrain& brain, IBoid& boid) {
    const float lead = boid.GetCharacter().ShootDistance() * kPassLead;
    const float upfield = IsHome(boid) ? 1 : -1;
    for (const engine::Ref<IBoid>& mate : brain.GetBoids()) {
        // Aims ahead of the mate, not at it: a shoot distance of 30 puts the point 12 in front of
        // it.
        const Vec3 pass = mate->GetPosition() + Forward(*mate) * lead - boid.GetPosition();
        // The first mate whose point lies upfield is taken, in the brain's order, not the nearest.
        // For the away side upfield is negative z, so the product is positive there too.
        if (mate == &boid || pass.z * upfield <= 0) {
            continue;
        }
        // Possession is asked of the character itself, because the context may be a reaction time
        // old. When the shot is not yet on, the wish below still turns the boid towards the pass,
        // which closes the angle for a later turn.
        if (boid.GetCharacter().HasBall() && boid.GetContext().PassReady &&
            engine::Angle(Forward(boid), pass) < kPassAngle) {
            boid.TakeShot();
        }
        return InFormation(pass);
    }
    return InFormation({Forward(boid).x, Forward(boid).y, 5 * upfield});
}

RuleSetResult TakeShot(const AIBrain& brain, IBoid& boid) {
    const Vec3 shot = ToTargetGoal(brain, boid);
    const CharacterBehaviour& character = boid.GetCharacter();
    // The range counts only the distance along z: with a shoot distance of 30, the boid shoots
    // from under 27.
    if (character.HasBall() && boid.GetContext().ShootReady &&
        std::abs(shot.z) < kShotRange * character.ShootDistance() && engine::Angle(Forward(boid), shot) < kShotAngle) {
        boid.TakeShot();
    }
    // The bounds have no weight here, so they cannot hold back a run at the goal.
    return {shot, 0, 1, 1, 0};
}

RuleSetResult RunWithBaller(const AIBrain& brain, IBoid& boid) {
    return {ToBaller(brain, boid, brain.Parameters().AttackerFollowDistance), 0, 1.5F, 1, 1};
}

RuleSetResult RunToGoal(const AIBrain& brain, IBoid& boid) {
    const Vec3 run = ToTargetGoal(brain, boid);
    // Close to the goal line the wish is zero, which lets the boid run on at its present velocity
    // rather than stop.
    return {std::abs(run.z) < kNearEnough ? Vec3(0) : run, 0, 1, 1, 0.2F};
}

RuleSetResult RequestPass(const AIBrain& brain, IBoid& boid) {
    const auto& enemies = Enemies(brain, boid);
    Vec3 sum = ToTargetGoal(brain, boid);
    for (const auto& enemy : enemies) {
        sum += To(*enemy, boid);
    }
    // The extra 1 counts the goal, and keeps the division valid when there are no enemies. Along
    // one line, a goal 40 away and enemies 10 and 4 away give 54 / 3 = 18.
    return {sum / static_cast<float>(enemies.size() + 1), 1, 1, 1, 1};
}

RuleSetResult AttackToCloseEnemy(const AIBrain& brain, IBoid& boid) {
    const CharacterBehaviour* enemy = FindClosestEnemy(brain, boid);
    return InFormation(enemy != nullptr ? To(*enemy, boid) : Vec3(0));
}

RuleSetResult Celebration(const AIBrain& brain, IBoid& boid) {
    const CharacterBehaviour* scorer = brain.GetScorerChar();
    if (boid.GetCharacter().Side() != brain.GetScoreSide()) {
        return Brake(boid);
    }
    if (scorer == nullptr) {
        return InFormation(Vec3(0));
    }
    if (scorer == &boid.GetCharacter()) {
        const Vec3 centre = (Goal(brain, true) + Goal(brain, false)) / 2.0F;
        // The stop is measured from z 0 while the run aims midway between the goals, so the two
        // agree when the goals lie evenly about z 0.
        return std::abs(boid.GetPosition().z) < kNearEnough ? Brake(boid) : InFormation(centre - boid.GetPosition());
    }
    // The mates chase the scorer until its speed falls below 1, so its own braking at the centre
    // ends their run too.
    return glm::length(scorer->Rigidbody().Velocity()) < 1 ? Brake(boid) : InFormation(To(*scorer, boid));
}

RuleSetResult SlideToEnemy(const AIBrain& brain, IBoid& boid) {
    const CharacterBehaviour* enemy = FindClosestEnemy(brain, boid);
    if (enemy == nullptr) {
        return InFormation(Vec3(0));
    }
    const Vec3 run = To(*enemy, boid);
    // The roll comes after the cheap checks, so it is made only when near and charged. A
    // probability of 0.3 needs a random value above 0.7, and 0 never slides. The charge is read
    // afresh because `ShootReady` may be out of date.
    const bool slide = glm::length(run) < kSlideRange && boid.GetCharacter().ChargeAmount() > kSlideCharge &&
                       brain.Parameters().SlideProbability > 1 - engine::Random().Value() &&
                       engine::Angle(Forward(boid), run) < kSlideAngle && boid.GetContext().ShootReady;
    if (slide) {
        boid.GetCharacter().SlideTackle();
    }
    // After a slide the wish no longer matters: `Steer` finds the boid off its feet and returns
    // before it sets a direction.
    return {slide ? Vec3(0) : run, 0, 0, 1, 1};
}

CharacterBehaviour* FindClosestEnemy(const AIBrain& brain, const IBoid& boid) {
    return Nearest(Enemies(brain, boid), [&](const CharacterBehaviour& enemy) { return glm::length(To(enemy, boid)); });
}

} // namespace quendrix::characters::steering
