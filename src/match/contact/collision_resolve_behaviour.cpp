/*
 * Turns contact reports into tackles and changes of possession. A ball touch is settled at once: a
 * sliding character kicks the ball loose, any other tries to catch it. Character contacts are only
 * queued when reported; OnLateUpdate drains the queue, and Resolve picks tackler and receiver by
 * priority. Catches and tackles hand the ball over through TransferBall, which raises
 * BallTransferred, while a slide kick has the match release it from all owners. The handlers hear
 * nothing until RegisterEvents has subscribed them.
 */
#include "match/contact/collision_resolve_behaviour.h"

#include "audio/vibration_controller.h"
#include "characters/character_behaviour.h"
#include "engine/physics/physics.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "match/ball/ball_behaviour.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"

namespace quendrix::match {
namespace {

using characters::CharacterBehaviour;
using characters::CharacterStates;
using engine::Normalized;
using engine::Ref;
using engine::Vec3;
using player::GameConfig;

/// In real seconds: how long a ball that was kicked loose passes through the character who had it.
constexpr float kPassThroughTime = 1;

struct ContactEvents {
    engine::Event<CharacterBehaviour&, bool> successfulTackle;
    engine::Event<CharacterBehaviour*, CharacterBehaviour*, BallBehaviour&> ballTransferred;
};

// Empty both when nobody has the ball and when there is no current match, so callers treat the two
// cases alike.
MatchController::Characters BallOwners() {
    const MatchController* match = SceneController::CurrentMatch();
    return match != nullptr ? match->BallOwners() : MatchController::Characters();
}

// The old owner lets go before the new one takes hold, and the event comes last, so its listeners
// see the finished change.
void TransferBall(CharacterBehaviour* from, CharacterBehaviour* to, BallBehaviour& ball) {
    if (from != nullptr) {
        from->SetBallBehaviour(nullptr);
    }
    ball.SetLastShoot(nullptr);
    if (to != nullptr) {
        to->SetBallBehaviour(&ball);
    }
    CollisionResolveBehaviour::BallTransferred().Raise(from, to, ball);
}

void LetBallPassThrough(const Ref<engine::Collider>& character, const Ref<engine::Collider>& ball) {
    engine::Physics::IgnoreCollision(*character, *ball);
    // The handles are captured by value and tested again after the delay, since either collider
    // may be gone by then. Contact returns only if the match is still being played.
    foundation::CoroutineController::DoAfterGivenTime(kPassThroughTime, [character, ball] {
        const MatchController* match = SceneController::CurrentMatch();
        if (character && ball && match != nullptr && match->State() == GameState::Playing) {
            engine::Physics::IgnoreCollision(*character, *ball, false);
        }
    });
}

void SlideKick(CharacterBehaviour& slider, BallBehaviour& ball) {
    ball.SetLastShoot(&slider);
    ball.SetGoalReason(GoalReason::Slide);

    const Vec3 velocity = slider.Rigidbody().Velocity();
    // Maps the angle between the two movements to 0..1: 0 when ball and slider move the same way,
    // 0.5 at right angles, 1 head on. The kick factor is then 1, 2 or 3.
    const float headOn = (1 - glm::dot(Normalized(ball.Rigidbody().Velocity()), Normalized(velocity))) / 2;
    const float kickFactor = engine::Lerp(1.0F, 3.0F, headOn);

    if (const auto owners = BallOwners(); !owners.empty()) {
        for (const auto& owner : owners) {
            // The ball starts close to its owner, so without this it could bounce off him or be
            // caught again at once.
            LetBallPassThrough(&owner->CharacterCollider(), &ball.BallCollider());
        }
        // Owners can only have come from a current match, so the pointer needs no test here.
        SceneController::CurrentMatch()->ReleaseBallFromAll();
    }
    ball.Rigidbody().AddForce(velocity * kickFactor * GameConfig::Instance().BallSlideTackleFactor,
                              engine::ForceMode::Impulse);
}

/// A loose ball is caught from any direction, an owned one only by a character who faces it.
bool CheckPlayerAbleToCatch(const CharacterBehaviour& player, const BallBehaviour& ball, bool ballIsOwned) {
    if (player.HasBall() || player.State() == CharacterStates::Sliding || player.State() == CharacterStates::Tackled ||
        !player.ShootReady()) {
        return false;
    }
    const engine::Object& body = player.GetObject();
    // The angle counts to either side of the body's forward direction: with a SnappingAngle of 60,
    // a ball at 59 can be caught and one at 60 cannot.
    return !ballIsOwned ||
           engine::Angle(body.Forward(), ball.GetObject().Position() - body.Position()) < player.SnappingAngle();
}

void TryToCatch(CharacterBehaviour& catcher, BallBehaviour& ball) {
    // Read once, before any transfer, so that a catcher who takes a loose ball is not met again as
    // an owner in the loop below.
    const auto owners = BallOwners();
    if (!CheckPlayerAbleToCatch(catcher, ball, !owners.empty())) {
        return;
    }
    if (owners.empty()) {
        TransferBall(nullptr, &catcher, ball);
    }
    for (const auto& owner : owners) {
        // A human on the catcher's own side keeps the ball; a bot on that side gives it up just as
        // an opponent does.
        const bool isHumanTeamMate = owner->Side() == catcher.Side() && !owner->IsBot();
        if (!isHumanTeamMate) {
            TransferBall(owner.Get(), &catcher, ball);
        }
    }
}

void Tackle(CharacterBehaviour& tackler, CharacterBehaviour& receiver) {
    const GameConfig& config = GameConfig::Instance();
    const Vec3 velocity = tackler.Rigidbody().Velocity();
    const Vec3 receiverVelocity = receiver.Rigidbody().Velocity();
    // The dot product of two unit vectors is the cosine of the angle between them. A threshold of
    // 0.5 would count as from behind when the two run within 60 degrees of the same direction.
    const bool behind = glm::dot(Normalized(velocity), Normalized(receiverVelocity)) > config.BehindThreshold;
    const bool sliding = tackler.State() == CharacterStates::Sliding;

    // Grows with the relative speed: two characters running side by side at 5 give 0, two meeting
    // head on at 5 give 10, before the factors.
    const float strength = glm::distance(velocity, receiverVelocity) * config.TackleStrength *
                           (behind ? config.BehindTackleFactor : 1) * (sliding ? config.SlideTackleFactor : 1);
    // Normalized again once y is gone, so that a vertical part of the tackler's movement does not
    // weaken the push along the ground.
    const Vec3 direction = Normalized(engine::WithY(Normalized(velocity), 0));
    const float lift = receiver.IsBot() ? config.ForceVerticalComponent.Value() : 0;
    receiver.ApplyTackleForce(engine::WithY(direction * strength, lift), behind);

    if (receiver.HandleTackle(sliding)) {
        const MatchController* match = SceneController::CurrentMatch();
        if (BallBehaviour* ball = match != nullptr ? match->Ball() : nullptr) {
            // After a slide the ball goes to nobody and lies loose; after a plain tackle the
            // tackler takes it.
            TransferBall(&receiver, tackler.State() == CharacterStates::Sliding ? nullptr : &tackler, *ball);
        }
    }
    if (!tackler.IsBot()) {
        audio::VibrationController::Vibrate(sliding ? audio::VibrationIntensity::Normal
                                                    : audio::VibrationIntensity::Soft);
    }
    CollisionResolveBehaviour::SuccessfulTackle().Raise(tackler, sliding);
}

bool IsOutOfReach(const CharacterBehaviour& character) {
    return character.State() == CharacterStates::Tackled || character.Invulnerable();
}

} // namespace

engine::Event<CharacterBehaviour&, bool>& CollisionResolveBehaviour::SuccessfulTackle() {
    return engine::State<ContactEvents>().successfulTackle;
}

engine::Event<CharacterBehaviour*, CharacterBehaviour*, BallBehaviour&>& CollisionResolveBehaviour::BallTransferred() {
    return engine::State<ContactEvents>().ballTransferred;
}

void CollisionResolveBehaviour::RegisterEvents() {
    CharacterBehaviour::CharacterCollided().Subscribe(this, &CollisionResolveBehaviour::OnCharacterCollided);
    BallBehaviour::BallCollidedWithPlayer().Subscribe(this, &CollisionResolveBehaviour::OnBallCollidedWithPlayer);
}

void CollisionResolveBehaviour::UnregisterEvents() {
    CharacterBehaviour::CharacterCollided().Unsubscribe(this, &CollisionResolveBehaviour::OnCharacterCollided);
    BallBehaviour::BallCollidedWithPlayer().Unsubscribe(this, &CollisionResolveBehaviour::OnBallCollidedWithPlayer);
}

void CollisionResolveBehaviour::Clear() {
    _collisionPairs.clear();
    _receivers.clear();
}

void CollisionResolveBehaviour::OnBallCollidedWithPlayer(engine::Collider& collider, BallBehaviour& ball) {
    // The collider may sit on a child of the character, so the search goes up through the parents.
    auto* character = collider.GetObject().GetComponentInParent<CharacterBehaviour>();
    if (character == nullptr) {
        return;
    }
    if (character->State() == CharacterStates::Sliding) {
        SlideKick(*character, ball);
    } else {
        TryToCatch(*character, ball);
    }
}

void CollisionResolveBehaviour::OnCharacterCollided(CharacterBehaviour& first, CharacterBehaviour& second) {
    const CollisionPair pair{&first, &second};
    // Pairs compare equal in either order, so a contact reported from both sides, or again in a
    // later physics step of the frame, is queued once.
    if (!IsOutOfReach(first) && !IsOutOfReach(second) && std::ranges::count(_collisionPairs, pair) == 0) {
        _collisionPairs.push_back(pair);
    }
}

void CollisionResolveBehaviour::OnLateUpdate() {
    _receivers.clear();
    // The queue is emptied before the walk, so a contact reported during a tackle waits for the
    // next frame and does not change the list being walked.
    for (const CollisionPair& pair : std::exchange(_collisionPairs, {})) {
        if (pair.Character1 && pair.Character2) {
            Resolve(*pair.Character1, *pair.Character2);
        }
    }
}

void CollisionResolveBehaviour::Resolve(CharacterBehaviour& first, CharacterBehaviour& second) {
    const float firstPriority = first.TacklePriority();
    const float secondPriority = second.TacklePriority();
    if (firstPriority == secondPriority) {
        return;
    }
    // The lower priority is tackled: with 1 against 3, the character with 1 is the receiver. Equal
    // priorities have already left without a tackle.
    CharacterBehaviour& receiver = firstPriority < secondPriority ? first : second;
    CharacterBehaviour& tackler = &receiver == &first ? second : first;
    // One tackle per receiver and frame: if two stronger characters hit the same one, the pair
    // reported first counts and the other is dropped.
    if (const Ref<CharacterBehaviour> handle(&receiver); std::ranges::count(_receivers, handle) == 0) {
        _receivers.push_back(handle);
        Tackle(tackler, receiver);
    }
}

} // namespace quendrix::match
