/*
 * Finds which fixtures are in each trigger after a step and turns the changes into Enter, Stay and
 * Exit reports. Update widens bounds back along each fixture's travel, examines the allowed pairs
 * that meet, then reports. An overlap lives from one update to the next and survives only if
 * Examine marks it fresh again. It holds plain pointers, so Forget must be called before a fixture
 * goes away.
 */
#include "engine/physics/simulation/trigger_tracker.h"

namespace quendrix::engine {
namespace {

Vec3 TravelOf(const Fixture& fixture) {
    return fixture.IsAwake() ? fixture.body->travel : Vec3(0);
}

bool Crossed(const Fixture& trigger, const Fixture& other) {
    // Working with relative travel lets the trigger stand still: if it moved 1 and the other 3
    // along one axis, the other is swept over the last 2.
    const Vec3 travel = TravelOf(other) - TravelOf(trigger);
    const std::optional<Impact> impact = Sweep(other.shape.Moved(-travel), travel, trigger.shape);
    return impact && impact->fraction > 0;
}

} // namespace

void TriggerTracker::Update(std::span<Fixture* const> fixtures, const PairFilter& filter,
                            std::vector<ContactReport>& reports) {
    _reach.clear();
    for (const Fixture* fixture : fixtures) {
        _reach.push_back(Swept(fixture->bounds, -TravelOf(*fixture)));
    }
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        if (!fixtures[i]->isTrigger) {
            continue;
        }
        for (std::size_t j = 0; j < fixtures.size(); ++j) {
            // Two triggers are examined once, from the lower index; the same test keeps a trigger
            // from meeting itself.
            if (Intersect(_reach[i], _reach[j]) && (j > i || !fixtures[j]->isTrigger) &&
                filter.Allows(*fixtures[i], *fixtures[j])) {
                Examine(*fixtures[i], *fixtures[j]);
            }
        }
    }
    Report(reports);
}

void TriggerTracker::Forget(const Fixture& fixture) {
    std::erase_if(_overlaps, [&](const auto& entry) {
        return entry.second.trigger == &fixture || entry.second.other == &fixture;
    });
}

void TriggerTracker::Examine(const Fixture& trigger, const Fixture& other) {
    const PairKey key = KeyOf(trigger, other);
    const bool inside = Separate(other.shape, trigger.shape).distance <= 0;
    if (const auto known = _overlaps.find(key); known != _overlaps.end()) {
        known->second.fresh = inside;
    } else if (inside || Crossed(trigger, other)) {
        // A new overlap starts out fresh, so a mere crossing is entered now; the next update finds
        // it outside and reports the exit.
        _overlaps.emplace(key, Overlap{&trigger, &other});
    }
}

void TriggerTracker::Report(std::vector<ContactReport>& reports) {
    for (auto entry = _overlaps.begin(); entry != _overlaps.end();) {
        Overlap& overlap = entry->second;
        const auto report = [&](ContactReport::Phase phase) {
            reports.push_back({phase, true, overlap.trigger, overlap.other});
        };
        if (!std::exchange(overlap.fresh, false)) {
            report(ContactReport::Phase::Exit);
            entry = _overlaps.erase(entry);
            continue;
        }
        if (!std::exchange(overlap.entered, true)) {
            report(ContactReport::Phase::Enter);
        }
        report(ContactReport::Phase::Stay);
        ++entry;
    }
}

} // namespace quendrix::engine
