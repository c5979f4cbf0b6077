#pragma once

#include "engine/core/math.h"

namespace quendrix::engine {
class Animator;
}

namespace quendrix::characters {

class CharacterBehaviour;

/// The situation as a boid last saw it, which can be a reaction time ago.
struct BoidContext {
    bool PassReady = false;
    bool ShootReady = false;
    bool TeamHasBall = false;
    bool HasBall = false;
    bool OpponentHasBall = false;
    /// The ball is within the range, and roughly ahead.
    bool BallInMarkingRange = false;
    bool BallInCriticalRange = false;
    bool InsideOpponentBox = false;
    bool InsideOpponentSide = false;
    bool InsideFriendlySide = false;
};

/// A member of a flock, as its brain and the steering behaviours see it.
class IBoid {
public:
    virtual ~IBoid() = default;

    /// The animator on the character's own object, or null; and a new one there.
    virtual engine::Animator* GetStateMachine() const = 0;
    virtual engine::Animator& AddStateMachine() = 0;
    virtual engine::Vec3 GetVelocity() const = 0;
    virtual engine::Vec3 GetPosition() const = 0;
    virtual BoidContext GetContext() const = 0;
    virtual void TakeShot() = 0;
    virtual CharacterBehaviour& GetCharacter() const = 0;
};

} // namespace quendrix::characters
