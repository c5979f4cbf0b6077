#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace quendrix::engine {

/// A seeded stream of random numbers, the same on every machine. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits();
    /// 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// `min` up to, but not including, `max`; `min` when they are equal.
    int Range(int min, int max);
    Vec3 InsideUnitSphere();

    /// An index into a collection; throws when it is empty.
    std::size_t Index(std::size_t size);

    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items[Index(std::size(items))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (std::size_t count = std::size(items); count > 1; --count) {
            std::swap(items[count - 1], items[Index(count)]);
        }
    }

private:
    std::uint64_t _state;
};

/// The stream that decides play. What is only seen or heard draws from a source of its own, so that a match is the
/// same whether or not it is drawn.
RandomSource& Random();

} // namespace quendrix::engine
