/*
 * Lays out a wave as a triangle, filling it row by row from the apex until the count is reached.
 */
#include "coinrush/spawning/spawn_pattern.h"

namespace quendrix::coinrush {
namespace {

constexpr float kRowStep = 3;

} // namespace

bool TriangleSpawnPattern::CanFit(int spawnCount) const {
    // The rows of a full triangle of n rows hold n(n + 1) / 2 = count positions.
    return SpawnPatterExtensions::IsQuadraticEquationHasSolution(1, 1, -2.0F * static_cast<float>(spawnCount));
}

std::vector<engine::Vec3> TriangleSpawnPattern::GetPositions(int spawnCount, const engine::Vec3& spawnPosition,
                                                             float yOffset) const {
    std::vector<engine::Vec3> positions;
    // A negative count would convert to a huge size, so it is raised to 0, and the result is then
    // empty.
    positions.reserve(static_cast<std::size_t>(std::max(spawnCount, 0)));
    for (int row = 0; static_cast<int>(positions.size()) < spawnCount; ++row) {
        const float back = kRowStep * static_cast<float>(row);
        // Four positions anchored at x = 0, z = 0 are (0, 0), then (-3, -3) and (3, -3), then (-6,
        // -6) alone, because this loop also stops at the count.
        for (int k = 0; k <= row && static_cast<int>(positions.size()) < spawnCount; ++k) {
            positions.emplace_back(spawnPosition.x - back + 2 * kRowStep * static_cast<float>(k), yOffset,
                                   spawnPosition.z - back);
        }
    }
    return positions;
}

} // namespace quendrix::coinrush
