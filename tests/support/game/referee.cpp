/*
 * Follows a match frame by frame and condenses it into a MatchReport. The constructor subscribes
 * to state changes and to the log, so knock-downs, slides and logged errors arrive as events,
 * while Watch measures the ball and the footballers from their positions. All of it gathers in
 * _report and _hash. Report adds goals, kicks and steals from the match's own statistics, so it
 * belongs after the last Watch.
 */
#include "support/game/referee.h"

#include <bit>

#include <fmt/format.h>

#include "characters/body/animation_behaviour.h"
#include "characters/body/ragdoll_helper.h"
#include "characters/character_behaviour.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/json/serializer.h"
#include "engine/physics/physics.h"
#include "match/ball/ball_behaviour.h"
#include "match/match_controller.h"

namespace quendrix::support {
namespace {

using characters::CharacterBehaviour;
using characters::CharacterStates;
using engine::Vec3;

constexpr float kLongestDown = 8;
constexpr float kLongestStandOnTheBall = 2;
/// Long enough to run the length of a half.
constexpr float kLongestUnfetched = 8;
constexpr float kLongestOrbit = 3;
constexpr float kOrbitRadius = 3;
constexpr float kStep = 1;
constexpr float kLeastRun = 2;
constexpr float kTolerance = 0.6F;

} // namespace

void MatchReport::DescribeJson(engine::JsonMembers& members) {
    members.Add("homeGoals", homeGoals);
    members.Add("awayGoals", awayGoals);
    members.Add("duration", duration);
    members.Add("knockDowns", knockDowns);
    members.Add("humanKnockDowns", humanKnockDowns);
    members.Add("kicks", kicks);
    members.Add("slides", slides);
    members.Add("steals", steals);
    members.Add("longestDown", longestDown);
    members.Add("fingerprint", fingerprint);
    members.Add("faults", faults);
}

// The spot stays fixed while the time runs, so slow drift adds up: at 0.3 a frame the distances
// are 0.3, 0.6 and 0.9, and the next frame, at 1.2, starts a new stay there with 0 seconds. A
// frame that does not count also starts afresh.
float Referee::Stay::Update(bool counts, const Vec3& position) {
    if (!counts || glm::distance(position, spot) > kStep) {
        *this = {position, 0};
    } else {
        seconds += engine::Time::DeltaTime();
    }
    return seconds;
}

Referee::Referee(match::MatchController& match) : _match(match) {
    for (const auto& character : match.Players()) {
        // The size is read before the push, so the first two characters get number 0 and the next
        // two get 1. That tells team-mates apart when the sides alternate in Players(), which
        // matters because Require drops a repeated rule by its text.
        const auto name = fmt::format("{} {}", engine::EnumName(character->Side()), _footballers.size() / 2);
        _footballers.push_back({character, name, character->CoveredDistance()});
        character->StateChanged().Subscribe(this, [this](CharacterBehaviour& changed, CharacterStates state) {
            if (_match.State() == match::GameState::Playing) {
                (changed.IsBot() ? _report.knockDowns : _report.humanKnockDowns) += state == CharacterStates::Tackled;
                _report.slides += state == CharacterStates::Sliding;
            }
        });
    }
    engine::Log::MessageLogged().Subscribe(this, [this](engine::LogChannel channel, std::string_view message) {
        Require(channel < engine::LogChannel::Error, fmt::format("logged: {}", message));
    });
}

void Referee::Watch() {
    if (_match.State() == match::GameState::Over) {
        return;
    }
    // Duration grows before the checks, so a fault's time includes the current frame. The ball is
    // checked during play alone, the footballers in every state but Over.
    if (_match.State() == match::GameState::Playing) {
        _report.duration += engine::Time::DeltaTime();
        WatchBall();
    }
    for (Footballer& footballer : _footballers) {
        WatchFootballer(footballer);
    }
}

void Referee::WatchBall() {
    const Vec3 ball = _match.Ball()->GetObject().Position();
    Hash(ball);
    Require(IsInArena(ball), "the ball left the arena", ball);
    Require(_looseBall.Update(!_match.BallHasOwner(), ball) < kLongestUnfetched, "nobody fetched the ball", ball);
    Require(_match.BallOwners().size() <= 1, "two held the ball at once", ball);
}

void Referee::WatchFootballer(Footballer& footballer) {
    const CharacterBehaviour& character = *footballer.character;
    const Vec3 hips = character.Animation()->RagdollHelper().GetBoneTransform(engine::HumanBone::Hips)->Position();
    Hash(hips);
    if (!IsInArena(hips)) {
        Require(false, footballer.name + " left the arena", hips);
    }

    const bool down = character.State() == CharacterStates::Tackled;
    footballer.secondsDown = down ? footballer.secondsDown + engine::Time::DeltaTime() : 0;
    _report.longestDown = std::max(_report.longestDown, footballer.secondsDown);
    if (footballer.secondsDown >= kLongestDown) {
        Require(false, footballer.name + " stayed down", hips);
    }

    const bool botHasBall = character.IsBot() && character.HasBall();
    if (footballer.onTheBall.Update(botHasBall, character.GetObject().Position()) >= kLongestStandOnTheBall) {
        Require(false, footballer.name + " stood on the ball", hips);
    }
    // All conditions must hold without a break: one frame outside the radius, or in another state,
    // puts the count back to 0 even after 2.9 seconds.
    const bool byLooseBall = _match.State() == match::GameState::Playing && !_match.BallHasOwner() &&
                             character.IsBot() && character.State() == CharacterStates::Running &&
                             glm::distance(hips, _match.Ball()->GetObject().Position()) < kOrbitRadius;
    footballer.secondsByLooseBall = byLooseBall ? footballer.secondsByLooseBall + engine::Time::DeltaTime() : 0;
    if (footballer.secondsByLooseBall >= kLongestOrbit) {
        Require(false, footballer.name + " ran with a loose ball and never took it", hips);
    }

    // A defender can be run over on its very first step.
    footballer.played |=
        !character.IsBot() || character.CoveredDistance() - footballer.distanceBefore > kLeastRun || down;
}

bool Referee::IsInArena(const Vec3& point) const {
    const auto isIn = [&](const engine::Collider* goal) {
        return glm::distance(point, goal->ClosestPoint(point)) < kTolerance;
    };
    // Apart from the goals the arena is a box, so a point is in it when no wall hides it from the middle.
    const Vec3 fromMiddle = point - engine::kUp;
    // The ray stops 0.6 short of the point, so a body pressed slightly into a wall still counts as
    // inside: for a point 10 away, only walls within 9.4 hide it.
    const bool walledOff = engine::Physics::Raycast(engine::kUp, fromMiddle, glm::length(fromMiddle) - kTolerance,
                                                    engine::LayerMask::Of({"BallBoundaries"}))
                               .has_value();
    // A goal excuses a point behind the wall, but not one under the floor.
    return point.y > -kTolerance && (!walledOff || isIn(_match.HomeGoal()) || isIn(_match.AwayGoal()));
}

void Referee::Require(bool kept, const std::string& rule, const Vec3& place) {
    // A stored fault is the rule followed by its time and place, hence the comparison of
    // beginnings. A rule that stays broken for 100 frames is noted with its first moment alone.
    if (!kept && std::ranges::none_of(_report.faults, [&](const auto& fault) { return fault.starts_with(rule); })) {
        _report.faults.push_back(fmt::format("{} (after {:.1f} s, at {:.1f} {:.1f} {:.1f})", rule, _report.duration,
                                             place.x, place.y, place.z));
    }
}

// Works on the exact bits of each coordinate, so the slightest drift between two runs shows. The
// multiplication after each step makes the order of positions matter too. Overflow wraps, as
// unsigned arithmetic does.
void Referee::Hash(const Vec3& position) {
    for (int axis = 0; axis < 3; ++axis) {
        _hash = (_hash ^ std::bit_cast<std::uint32_t>(position[axis])) * 0x100000001B3U;
    }
}

MatchReport Referee::Report() {
    const match::MatchStatistics& statistics = _match.MatchStatistics();
    for (const Footballer& footballer : _footballers) {
        Require(footballer.played, footballer.name + " never played", footballer.character->GetObject().Position());
    }
    // Copied after the last rule is checked, so those faults are included. The sums go into the
    // copy, so a second call does not count kicks and steals twice.
    MatchReport report = _report;
    for (const auto& [character, counts] : *statistics.PlayerStatistics) {
        report.kicks += counts.Shoot;
        report.steals += counts.Steal;
    }
    report.homeGoals = statistics.HomeTeamScore;
    report.awayGoals = statistics.AwayTeamScore;
    report.fingerprint = fmt::format("{:016x}", _hash);
    return report;
}

} // namespace quendrix::support
