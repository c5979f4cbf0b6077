#pragma once

#include "engine/core/math.h"

namespace quendrix::match {
class MatchController;
}

namespace quendrix::characters {

/// Zonal marking, for the defenders of the away goal. The match must have its field and ball.
class DefenceHelper {
public:
    /// The ball is within the margin of the last line, or it is loose and the defender is out on another wing.
    static bool ShouldChaseTarget(const match::MatchController& match, const engine::Vec3& agent,
                                  float zDefenseLastLine, float desiredDefensiveMargin);
    /// -1, 0 or 1 for a distance from the pitch's long axis.
    static int GetWing(float horizontalDisplacement);
    /// A spot the margin from the ball towards the goal, and the offset to one side of that line.
    static engine::Vec3 PickDefensivePosition(const match::MatchController& match, const engine::Vec3& agent,
                                              float markingOffset, float desiredDefensiveMargin);
};

} // namespace quendrix::characters
