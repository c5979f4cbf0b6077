#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace quendrix::engine {
class JsonMembers;
}
namespace quendrix::characters {
class CharacterBehaviour;
}
namespace quendrix::match {
class MatchController;
}

namespace quendrix::support {

/// How one match went. Times are in seconds of play.
struct MatchReport {
    int homeGoals = 0;
    int awayGoals = 0;
    float duration = 0;
    /// Of bots, each of which flew as a ragdoll, and of the human.
    int knockDowns = 0;
    int humanKnockDowns = 0;
    int kicks = 0;
    int slides = 0;
    int steals = 0;
    float longestDown = 0;
    /// Every position of every frame, hashed.
    std::string fingerprint;
    /// The rules that were broken, each with the time and the place.
    std::vector<std::string> faults;

    void DescribeJson(engine::JsonMembers& members);
};

/// Watches a match for what no player should ever see: a ball or a body outside the arena, a ball that nobody fetches,
/// a bot that stays down, stands on the ball, circles it or never joins in.
class Referee : public engine::Tracked {
public:
    /// At the kick-off.
    explicit Referee(match::MatchController& match);

    /// After every frame.
    void Watch();
    /// Once the match is over.
    MatchReport Report();

private:
    /// How long something has stayed within a step of one spot.
    struct Stay {
        engine::Vec3 spot{0};
        float seconds = 0;

        float Update(bool counts, const engine::Vec3& position);
    };

    struct Footballer {
        engine::Ref<characters::CharacterBehaviour> character;
        std::string name;
        /// A pooled character's count runs on from match to match.
        float distanceBefore = 0;
        float secondsDown = 0;
        float secondsByLooseBall = 0;
        Stay onTheBall;
        bool played = false;
    };

    void WatchBall();
    void WatchFootballer(Footballer& footballer);
    bool IsInArena(const engine::Vec3& point) const;
    /// Notes each rule once.
    void Require(bool kept, const std::string& rule, const engine::Vec3& place = {});
    void Hash(const engine::Vec3& position);

    match::MatchController& _match;
    std::vector<Footballer> _footballers;
    Stay _looseBall;
    std::uint64_t _hash = 0;
    MatchReport _report;
};

} // namespace quendrix::support
