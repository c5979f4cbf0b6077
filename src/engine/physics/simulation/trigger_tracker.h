#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/physics/simulation/contact.h"
#include "engine/physics/simulation/pair_filter.h"

namespace quendrix::engine {

/// Keeps track of what is inside the triggers.
class TriggerTracker {
public:
    /// Looks at the fixtures where the step left them. A body that crossed a trigger within the step enters it now
    /// and leaves it in the next step.
    void Update(std::span<Fixture* const> fixtures, const PairFilter& filter, std::vector<ContactReport>& reports);

    /// Drops the fixture's overlaps without a report.
    void Forget(const Fixture& fixture);

private:
    struct Overlap {
        const Fixture* trigger = nullptr;
        const Fixture* other = nullptr;
        bool fresh = true;
        bool entered = false;
    };

    void Examine(const Fixture& trigger, const Fixture& other);
    void Report(std::vector<ContactReport>& reports);

    std::map<PairKey, Overlap> _overlaps;
    std::vector<Bounds> _reach;
};

} // namespace quendrix::engine
