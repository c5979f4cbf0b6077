#include "engine/render/shadows.h"

#include <algorithm>
#include <span>

namespace quendrix::engine {

void LayShadows(const View& view, float beat, LaidShadows& laid) {
    laid.points.clear();
    laid.indices.clear();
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
            // Each vertex that the ranges name is laid once: the lowest to the highest of them.
            uint32_t lowest = 0;
            uint32_t highest = static_cast<uint32_t>(points.size());
            if (item.rangeCount != 0) {
                lowest = highest;
                highest = 0;
                for (const IndexRange& range : ranges) {
                    for (const uint32_t index : indices.subspan(range.first, range.count)) {
                        lowest = std::min(lowest, index);
                        highest = std::max(highest, index + 1);
                    }
                }
            }
            if (highest <= lowest) {
                return;
            }
            // As the mesh shader places a vertex, then along the sunlight down to the ground.
            const auto start = static_cast<uint32_t>(laid.points.size());
            laid.points.resize(start + highest - lowest);
            Vec2* out = laid.points.data() + start;
            for (uint32_t index = lowest; index < highest; ++index) {
                const auto& point = points[index];
                Vec3 position = point.position;
                if (item.cheer != 0) {
                    const float t = Repeat(beat + point.hop.y, 1);
                    position.y += point.hop.x * item.cheer * 4 * t * (1 - t);
                }
                const Vec3 world(transform * Vec4(position, 1));
                *out++ = Vec2(world.x, world.z) + slant * std::max(world.y, 0.0F);
            }
            // Room for every triangle of the ranges, of which those turned away are then given back.
            size_t room = 0;
            for (const IndexRange& range : ranges) {
                room += range.count / 3 * 3;
            }
            const size_t first = laid.indices.size();
            laid.indices.resize(first + room);
            uint32_t* kept = laid.indices.data() + first;
            const Vec2* const placed = laid.points.data() + start;
            for (const IndexRange& range : ranges) {
                for (uint32_t at = range.first; at + 2 < range.first + range.count; at += 3) {
                    // Of the vertices laid, counted from the lowest.
                    const uint32_t a = indices[at] - lowest;
                    const uint32_t b = indices[at + second] - lowest;
                    const uint32_t c = indices[at + third] - lowest;
                    // Seen from above, a face turned to the sun is laid clockwise, as it is seen from the sun; the
                    // others are laid over the same ground, and would only be culled.
                    const Vec2 ab = placed[b] - placed[a];
                    const Vec2 ac = placed[c] - placed[a];
                    if (ab.x * ac.y - ab.y * ac.x < 0) {
                        *kept++ = start + a;
                        *kept++ = start + b;
                        *kept++ = start + c;
                    }
                }
            }
            laid.indices.resize(kept - laid.indices.data());
        });
    }
}

} // namespace quendrix::engine
