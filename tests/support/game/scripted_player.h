#pragma once

#include <optional>

#include "engine/core/random.h"

namespace quendrix::match {
class MatchController;
}

namespace quendrix::support {

/// Plays the running match as a newcomer would, through the pointer alone: runs to the ball, carries it towards the
/// goal, and lets go when the goal is near. Like a person, it is late at the kick-off, looks only a few times a second
/// and aims a little off.
class ScriptedPlayer {
public:
    /// Its whims come from a stream of its own, and leave the game's alone.
    explicit ScriptedPlayer(std::uint64_t seed);

    /// Queues the pointer's next move. Call it before every frame; outside play it lifts the finger.
    void Step();

private:
    void Look(const match::MatchController& match);
    void Steer(const engine::Vec3& direction);
    void Lift();

    engine::RandomSource _whims;
    float _untilNextLook;
    /// Where it drags to; nothing while the finger is up.
    std::optional<engine::Vec3> _direction;
    bool _pressing = false;
};

} // namespace quendrix::support
