#pragma once

#include "engine/core/math.h"

namespace quendrix::support {

/// Plays the running match as a newcomer would, through the pointer alone: runs to the ball, carries it towards the
/// goal, and lets go when the goal is near.
class ScriptedPlayer {
public:
    /// Queues the pointer's next move. Call it before every frame; outside play it lifts the finger.
    void Step();

private:
    void Steer(const engine::Vec3& direction);
    void Lift();

    bool _pressing = false;
};

} // namespace quendrix::support
