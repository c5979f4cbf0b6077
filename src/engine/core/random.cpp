/*
 * Produces the seeded random stream and shapes its 64-bit output into floats, ranges, indices and
 * points. Every draw advances the one state word, so results depend on the order and number of
 * calls.
 */
#include "engine/core/random.h"

#include <stdexcept>

#include "engine/core/state.h"

namespace quendrix::engine {
namespace {

template <glm::length_t N>
glm::vec<N, float> InsideUnitBall(RandomSource& source) {
    glm::vec<N, float> point;
    // Points outside the ball are drawn again, which keeps the spread even but makes the number of
    // draws vary.
    do {
        for (glm::length_t axis = 0; axis < N; ++axis) {
            point[axis] = source.Range(-1.0F, 1.0F);
        }
    } while (SqrMagnitude(point) > 1);
    return point;
}

} // namespace

std::uint64_t RandomSource::NextBits() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24F;
}

int RandomSource::Range(int min, int max) {
    if (min == max) {
        return min;
    }
    // Widened because max - min can overflow int. With crossed limits it counts down: Range(5, 2)
    // gives 5, 4 or 3.
    const auto steps = static_cast<std::int64_t>(Index(std::abs(std::int64_t{max} - min)));
    return static_cast<int>(min < max ? min + steps : min - steps);
}

Vec3 RandomSource::InsideUnitSphere() {
    return InsideUnitBall<3>(*this);
}

std::size_t RandomSource::Index(std::size_t size) {
    if (size == 0) {
        throw std::out_of_range("There is nothing to pick from");
    }
    return NextBits() % size;
}

RandomSource& Random() {
    return State<RandomSource>();
}

} // namespace quendrix::engine
