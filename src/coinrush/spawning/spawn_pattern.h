#pragma once

#include <vector>

#include "engine/core/math.h"

namespace quendrix::coinrush {

/// A formation of a wave.
class SpawnPattern {
public:
    virtual ~SpawnPattern() = default;

    virtual bool CanFit(int spawnCount) const = 0;
    /// `spawnCount` positions on the ground at `yOffset`, around the anchor's x and z.
    virtual std::vector<engine::Vec3> GetPositions(int spawnCount, const engine::Vec3& spawnPosition,
                                                   float yOffset) const = 0;
};

/// Rows of one, two, three and so on, each 3 behind the last and 6 apart, with the apex at the anchor. The last row
/// may be short.
class TriangleSpawnPattern final : public SpawnPattern {
public:
    bool CanFit(int spawnCount) const override;
    std::vector<engine::Vec3> GetPositions(int spawnCount, const engine::Vec3& spawnPosition,
                                           float yOffset) const override;
};

struct SpawnPatterExtensions {
    /// Whether a·x² + b·x + c = 0 has a real root.
    static bool IsQuadraticEquationHasSolution(float a, float b, float c) { return b * b - 4 * a * c >= 0; }
};

} // namespace quendrix::coinrush
