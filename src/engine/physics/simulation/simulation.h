#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/physics/simulation/pair_filter.h"
#include "engine/physics/simulation/solver.h"

namespace quendrix::engine {

/// Moves bodies and keeps track of which solids touch. It knows nothing of the scene.
///
/// Pairs are found here and not by Bullet's world, because the game needs what that cannot give: a layer and a
/// material for each collider of a body, filters and scales that hold at once, and shapes without margins. With a
/// hundred shapes or so, comparing bounds from a flat list also costs less than keeping a tree.
class Simulation {
public:
    /// What there is to simulate in one step.
    struct Stage {
        /// The dynamic bodies only.
        std::span<Body* const> bodies;
        std::span<Fixture* const> fixtures;
        /// The joints that hold a dynamic body.
        std::span<const Link> links;
        Vec3 gravity;
        float seconds = 0;
    };

    explicit Simulation(const PairFilter& filter) : _filter(filter) {}

    /// Leaves the fixtures' shapes where they were: they follow the scene.
    void Step(const Stage& stage, std::vector<ContactReport>& reports);

    /// Drops the fixture's contacts without a report, and wakes what rested on it.
    void Forget(const Fixture& fixture);

private:
    struct Solid {
        Bounds reach;
        Fixture* fixture = nullptr;
    };

    void FindContacts(const Stage& stage);
    /// Returns whether that woke a body.
    bool Examine(Fixture& first, Fixture& second, const Stage& stage);
    void Solve(const Stage& stage);
    void Move(const Stage& stage);
    void StopShortOfWalls(const Fixture& fixture);
    void SpreadWakefulness(const Stage& stage);
    void FallAsleep(const Stage& stage);
    bool RestTogether(const Fixture& first, const Fixture& second) const;
    void Report(std::vector<ContactReport>& reports);

    const PairFilter& _filter;
    Solver _solver;
    std::map<PairKey, Contact> _contacts;

    std::vector<Solid> _solids;
    std::vector<Contact*> _solving;
    std::vector<const Link*> _awakeLinks;
};

} // namespace quendrix::engine
