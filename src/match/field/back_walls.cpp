/*
 * Computes three wall boxes round each goal and returns them home first, then away.
 */
#include "match/field/back_walls.h"

namespace quendrix::match {
namespace {

using engine::Bounds;

constexpr float kThickness = 1;

/// Left, right and above, from `z` onward.
std::array<Bounds, 3> WallsRound(const Bounds& goal, float z, const Bounds& ground, float height) {
    const auto wall = [z](float fromX, float toX, float fromY, float toY) {
        // Sorted, so that a goal reaching past the ground's edge still gives a box of positive
        // width.
        return Bounds{{std::min(fromX, toX), fromY, z}, {std::max(fromX, toX), toY, z + kThickness}};
    };
    return {wall(ground.min.x, goal.min.x, 0, height), wall(goal.max.x, ground.max.x, 0, height),
            wall(goal.min.x, goal.max.x, goal.max.y, goal.min.y + height)};
}

} // namespace

std::array<Bounds, 6> BackWalls(const Bounds& ground, const Bounds& homeGoal, const Bounds& awayGoal, float height) {
    // A home goal from z -52 to -48 gets walls from -49 to -48; an away goal from 48 to 52, from
    // 48 to 49.
    const auto home = WallsRound(homeGoal, homeGoal.max.z - kThickness, ground, height);
    const auto away = WallsRound(awayGoal, awayGoal.min.z, ground, height);
    return {home[0], home[1], home[2], away[0], away[1], away[2]};
}

} // namespace quendrix::match
