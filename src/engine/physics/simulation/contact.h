#pragma once

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/contact_points.h"

namespace quendrix::engine {

/// Two solid fixtures that touch, or will within the step.
struct Contact {
    Fixture* first = nullptr;
    Fixture* second = nullptr;
    ContactPoints found;
    /// What the solver applied at each point; its starting guess in the next step.
    std::array<float, 4> impulses{};
    /// The velocity of the first against the second where they meet, before solving.
    Vec3 approach;
    /// Found in the current step.
    bool fresh = false;
    /// Reported as entered and not yet as left.
    bool touching = false;

    float ApproachSpeed() const { return -glm::dot(approach, found.points[0].normal); }
    bool Pushed() const { return impulses != std::array<float, 4>{}; }
};

struct ContactReport {
    enum class Phase { Enter, Stay, Exit };

    Phase phase = Phase::Enter;
    bool isTrigger = false;
    const Fixture* first = nullptr;
    const Fixture* second = nullptr;
};

} // namespace quendrix::engine
