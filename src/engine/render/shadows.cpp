#include "engine/render/shadows.h"

#include <span>

namespace quendrix::engine {

void LayShadows(const View& view, float beat, std::vector<Vec2>& corners) {
    corners.clear();
    const Vec2 slant = Vec2(view.sunDirection.x, view.sunDirection.z) / -view.sunDirection.y;
    for (const DrawItem& item : view.shadows) {
        const Mat4& transform = item.transform;
        // A mirror image winds its faces the other way round: two corners swapped wind them back.
        const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
        const size_t second = mirrored ? 2 : 1;
        const size_t third = mirrored ? 1 : 2;
        const IndexRange whole{0, static_cast<uint32_t>(item.mesh->IndexCount())};
        const std::span<const IndexRange> ranges =
            item.rangeCount == 0 ? std::span(&whole, 1)
                                 : std::span(view.ranges).subspan(item.firstRange, item.rangeCount);
        item.mesh->ReadOutline([&](const auto points, std::span<const uint32_t> indices) {
            // As the mesh shader places a vertex, then along the sunlight down to the ground.
            const auto lay = [&](uint32_t index) {
                const auto& point = points[index];
                Vec3 position = point.position;
                if (item.cheer != 0) {
                    const float t = Repeat(beat + point.hop.y, 1);
                    position.y += point.hop.x * item.cheer * 4 * t * (1 - t);
                }
                const Vec3 world(transform * Vec4(position, 1));
                return Vec2(world.x, world.z) + slant * std::max(world.y, 0.0F);
            };
            for (const IndexRange& range : ranges) {
                for (uint32_t index = range.first; index + 2 < range.first + range.count; index += 3) {
                    const Vec2 a = lay(indices[index]);
                    const Vec2 b = lay(indices[index + second]);
                    const Vec2 c = lay(indices[index + third]);
                    // Seen from above, a face turned to the sun is laid clockwise, as it is seen from the sun; the
                    // others are laid over the same ground, and would only be culled.
                    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0) {
                        corners.insert(corners.end(), {a, b, c});
                    }
                }
            }
        });
    }
}

} // namespace quendrix::engine
