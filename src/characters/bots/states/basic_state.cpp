/*
 * Gives the bots' states their shared clock, senses and steering. Updates are counted, and the
 * state's own step runs on one of every `BotActingFrames` of them. A state usually takes a
 * direction from a target, through `Intercept` if the target moves, and hands it to `RunTowards`,
 * which bends it round team-mates and walls before the character gets it. The match and the
 * human's character are looked up anew on each call, so both must exist while a state acts.
 */
#include "characters/bots/states/basic_state.h"

#include <numbers>

#include "characters/player_controller.h"
#include "engine/core/time.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "player/config/game_config.h"

namespace quendrix::characters {

using engine::Vec3;
using player::GameConfig;

namespace {

constexpr float kPersonalSpace = 2;
/// From the bot's middle to the nearest point of a team-mate's body.
constexpr float kGivingWay = 1.2F;
constexpr float kHeadOn = 0.05F;
/// About a body's width, beyond the team-mate: what a bot needs to get round it.
constexpr float kWallRoom = 0.5F;

// A character that is getting up is kept off this layer until it rejoins its body, so the overlaps
// and casts here pass over it.
engine::LayerMask StandingCharacters() {
    return engine::LayerMask::Of({"Player"});
}

engine::LayerMask Walls() {
    return engine::LayerMask::Of({"BallBoundaries"});
}

CharacterBehaviour* OwnerOf(const engine::Collider& collider) {
    return collider.GetObject().GetComponentInParent<CharacterBehaviour>();
}

} // namespace

void BasicState::OnStateUpdated() {
    if (_frameNumber == AIContext::ActingFrame) {
        StateUpdate();
    }
    // `BotActingFrames` must be above `ActingFrame`, or the count never reaches it and the state
    // never acts. The count carries on from one stay in the state to the next.
    _frameNumber = (_frameNumber + 1) % GameConfig::Instance().BotActingFrames;
}

match::MatchController& BasicState::Match() {
    return *match::SceneController::Instance()->MatchController();
}

CharacterBehaviour& BasicState::Player() {
    return *Match().PlayerController().GetPlayer();
}

// For timers that are counted down in `StateUpdate`. It takes the skipped updates to be as long as
// this one: 0.02 s and 3 frames give 0.06 s. A state that overrides `OnStateUpdated` needs the
// plain delta instead.
float BasicState::ActingTime() {
    return engine::Time::DeltaTime() * static_cast<float>(GameConfig::Instance().BotActingFrames);
}

bool BasicState::IsFar(const Vec3& point) const {
    // The root of 2 is for the diagonal: an offset of up to 3 on each of two axes is at most about
    // 4.24 long.
    return DistanceTo(point) > GameConfig::Instance().BotFollowOffsetValue * std::numbers::sqrt2_v<float>;
}

bool BasicState::IsMoving() const {
    const CharacterStates state = Agent().GetState();
    return state == CharacterStates::Running || state == CharacterStates::Dribbling;
}

Vec3 BasicState::Intercept(const Vec3& target, const Vec3& velocity, const Vec3& offset, bool keepApart) const {
    // The chasing ability acts as the seconds to look ahead.
    const Vec3 lead = velocity * Context().Config().BotStats.ChasingAbility;
    Vec3 aim = target + lead + offset;
    // The lead can put the aim behind the bot. With the target 10 ahead, coming at 12 a second,
    // and an ability of 1, the aim is 2 behind; if 10 is far, the bot makes for 8.8 ahead instead,
    // without the offset.
    if (glm::dot(DirectionTo(target), DirectionTo(aim)) < 0) {
        // Never run away from what is coming towards you.
        aim = IsFar(target) ? target + 0.1F * lead : target;
    }
    return engine::Normalized((keepApart ? Spacing() : Vec3(0)) + DirectionTo(aim));
}

// Zero when no team-mate is near. With several, the last one that the overlap returns sets the
// direction.
Vec3 BasicState::Spacing() const {
    Vec3 away(0);
    for (const engine::Collider* near :
         engine::Physics::OverlapSphere(Position(), kPersonalSpace, StandingCharacters())) {
        const CharacterBehaviour* other = OwnerOf(*near);
        if (other != nullptr && other != &Agent().GetCharacter() && other->Side() == Agent().GetSide()) {
            away = -DirectionTo(other->GetObject().Position());
        }
    }
    return away;
}

void BasicState::RunTowards(const Vec3& direction) const {
    const CharacterBehaviour& self = Agent().GetCharacter();
    Vec3 way = engine::WithY(direction, 0);
    Vec3 sidestep(0);
    bool blocked = false;
    for (const auto& mate : self.Side() == match::Side::Home ? Match().HomePlayers() : Match().AwayPlayers()) {
        const engine::Collider& body = mate->CharacterCollider();
        if (mate == &self || !body.IsEnabled() ||
            glm::distance(body.ClosestPoint(Position()), Position()) > kGivingWay) {
            continue;
        }
        const Vec3 toMate = engine::Normalized(engine::WithY(mate->GetObject().Position() - Position(), 0));
        if (const float closing = glm::dot(way, toMate); closing > 0) {
            // Takes out only the part that leads into the team-mate, so the bot slides past.
            // Heading (0,0,1) with a mate towards (0.6,0,0.8), the closing part is 0.8, which
            // leaves (-0.48,0,0.36), or (-0.8,0,0.6) once normalized.
            way -= closing * toMate;
            blocked = true;
            // Each of two who meet head on steps to its own right, so they pass.
            sidestep = glm::cross(engine::kUp, toMate);
        }
    }
    if (!blocked) {
        Agent().MoveTowards(direction);
        return;
    }
    // A way round that runs into a wall is none: the other side, or at worst the push, still gets somewhere.
    const auto open = [this](const Vec3& heading) {
        return !engine::Physics::Raycast(Position() + engine::kUp, heading, kGivingWay + kWallRoom, Walls())
                    .has_value();
    };
    // Straight at a team-mate almost nothing is left of the way, and normalizing it would give a
    // meaningless direction.
    const Vec3 round = glm::length(way) < kHeadOn ? sidestep : engine::Normalized(way);
    if (open(round)) {
        Agent().MoveTowards(round);
    } else if (open(-round)) {
        Agent().MoveTowards(-round);
    } else {
        Agent().MoveTowards(direction);
    }
}

// Also null when what the sphere meets first belongs to no character.
CharacterBehaviour* BasicState::CharacterInTheWay(const Vec3& origin, float radius, const Vec3& direction,
                                                  float distance) {
    const auto hit = engine::Physics::SphereCast(origin, radius, direction, distance, StandingCharacters());
    return hit ? OwnerOf(*hit->collider) : nullptr;
}

} // namespace quendrix::characters
