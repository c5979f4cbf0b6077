/*
 * Turns a glyph's coverage into signed distances. One grid holds squared distances to ink and
 * another to paper; both are seeded from the coverage, transformed in place, and the difference of
 * their roots is the result. The transform runs along every column and then along every row of
 * what the columns left, reusing one envelope buffer for each line.
 */
#include "engine/text/distance_field.h"

namespace quendrix::engine {
namespace {

// Marks a pixel with no source. Real squared distances must stay below it, which holds up to some
// 31,000 pixels.
constexpr float kFar = 1e9F;

/// Felzenszwalb and Huttenlocher's exact distance transform, which takes the lower envelope of one parabola for each
/// pixel, first along the columns and then along the rows.
class SquaredDistanceTransform {
public:
    explicit SquaredDistanceTransform(glm::ivec2 size) : _size(size) {}

    void Apply(std::vector<float>& grid) {
        for (int x = 0; x < _size.x; ++x) {
            ApplyAlong(grid, x, _size.x, _size.y);
        }
        for (int y = 0; y < _size.y; ++y) {
            ApplyAlong(grid, y * _size.x, 1, _size.x);
        }
    }

private:
    struct Parabola {
        float apex = 0;
        float height = 0;
        /// Where it becomes the lowest.
        float from = -kFar;
    };

    // Where height + (x - apex)² is equal for both; the apexes must differ. Apexes 0 and 4 with
    // heights 0 and 8 meet at (8 / 4 + 4) / 2 = 3, where both are 9.
    static float Crossing(const Parabola& left, const Parabola& right) {
        return ((right.height - left.height) / (right.apex - left.apex) + right.apex + left.apex) / 2;
    }

    void ApplyAlong(std::vector<float>& grid, int first, int stride, int count) {
        _envelope.clear();
        for (int i = 0; i < count; ++i) {
            Parabola next{.apex = static_cast<float>(i), .height = grid[first + i * stride]};
            // A line with no source at all leaves the envelope empty and keeps its kFar values,
            // which the row pass then skips in turn.
            if (next.height >= kFar) {
                continue;
            }
            // The last parabola goes when the new one undercuts it before its own start. The first
            // starts at -kFar, below any crossing, so it is never dropped.
            while (!_envelope.empty() && (next.from = Crossing(_envelope.back(), next)) <= _envelope.back().from) {
                _envelope.pop_back();
            }
            _envelope.push_back(next);
        }
        std::size_t lowest = 0;
        for (int i = 0; i < count && !_envelope.empty(); ++i) {
            // The envelope holds copies of the heights, so the grid can be overwritten while it is
            // read out.
            while (lowest + 1 < _envelope.size() && _envelope[lowest + 1].from < static_cast<float>(i)) {
                ++lowest;
            }
            const float along = static_cast<float>(i) - _envelope[lowest].apex;
            grid[first + i * stride] = _envelope[lowest].height + along * along;
        }
    }

    glm::ivec2 _size;
    std::vector<Parabola> _envelope;
};

} // namespace

std::vector<float> SignedDistances(const GlyphCoverage& glyph, glm::ivec2 corner, glm::ivec2 size) {
    const auto count = static_cast<std::size_t>(size.x) * size.y;
    std::vector<float> toInk(count, kFar);
    // The margin around the glyph is paper, so it starts at distance 0 here and at kFar from ink.
    std::vector<float> toPaper(count, 0);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            // A partly covered pixel tells how far from its centre the outline passes.
            const std::uint8_t covered = glyph.pixels[y * glyph.size.x + x];
            // Coverage 64 gives about -0.25, so the outline lies a quarter pixel away on the ink's
            // side: toInk gets 0.06 and toPaper 0. The glyph must fit at `corner` within `size`,
            // as `at` is not checked.
            const float inside = static_cast<float>(covered) / 255 - 0.5F;
            const int at = (corner.y + y) * size.x + corner.x + x;
            toInk[at] = covered == 0 ? kFar : (inside < 0 ? inside * inside : 0);
            toPaper[at] = covered == 255 ? kFar : (inside > 0 ? inside * inside : 0);
        }
    }
    SquaredDistanceTransform transform(size);
    transform.Apply(toInk);
    transform.Apply(toPaper);

    std::vector<float> distances(count);
    for (std::size_t i = 0; i < count; ++i) {
        // One of the two is 0 at each pixel, so the difference is a plain distance with a sign.
        distances[i] = std::sqrt(toInk[i]) - std::sqrt(toPaper[i]);
    }
    return distances;
}

} // namespace quendrix::engine
