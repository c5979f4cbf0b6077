#pragma once

#include <array>

#include "engine/core/math.h"

namespace quendrix::match {

/// The six boxes that close the two goal lines beside and above the goals, up to `height`. Each is one unit thick and
/// starts where its goal does.
std::array<engine::Bounds, 6> BackWalls(const engine::Bounds& ground, const engine::Bounds& homeGoal,
                                        const engine::Bounds& awayGoal, float height);

} // namespace quendrix::match
