#pragma once

#include <array>
#include <bitset>
#include <set>
#include <utility>

#include "engine/physics/simulation/body.h"
#include "engine/scene/layers.h"

namespace quendrix::engine {

/// Names two fixtures, whichever way round they are given.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

inline PairKey KeyOf(const Fixture& a, const Fixture& b) {
    return std::minmax(a.id, b.id);
}

/// Decides which fixtures may meet, as solids and as triggers alike. It is asked anew in every step,
/// and starts with no layer meeting any.
class PairFilter {
public:
    void IgnoreLayers(int a, int b, bool ignore) {
        for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
            _meetingLayers.at(row).set(column, !ignore);
        }
    }

    void IgnorePair(const Fixture& a, const Fixture& b, bool ignore) {
        if (ignore) {
            _ignoredPairs.insert(KeyOf(a, b));
        } else {
            _ignoredPairs.erase(KeyOf(a, b));
        }
    }

    void Forget(const Fixture& fixture) {
        std::erase_if(_ignoredPairs,
                      [&](const PairKey& key) { return key.first == fixture.id || key.second == fixture.id; });
    }

    /// Two fixtures of one body never meet, and neither do two without a body.
    bool Allows(const Fixture& a, const Fixture& b) const {
        return a.body != b.body && _meetingLayers[a.layer][b.layer] && !_ignoredPairs.contains(KeyOf(a, b));
    }

private:
    std::array<std::bitset<Layers::kMaxCount>, Layers::kMaxCount> _meetingLayers;
    std::set<PairKey> _ignoredPairs;
};

} // namespace quendrix::engine
