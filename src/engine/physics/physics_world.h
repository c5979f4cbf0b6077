#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/physics/simulation/trigger_tracker.h"

namespace quendrix::engine {

class CharacterJoint;
class Object;
class Rigidbody;

/// Runs the simulation for the scene: poses in, a step, poses out, then the contact hooks. The physics components
/// enlist here; the game uses `Physics`. Kinematic bodies and colliders that are off are on none of its lists.
class PhysicsWorld final : public Tracked {
public:
    PhysicsWorld();
    static PhysicsWorld& Current();

    const Vec3& Gravity() const { return _gravity; }
    PairFilter& Filter() { return _filter; }
    /// Their shapes are as of the last step; ask the collider for the present one.
    std::span<Fixture* const> Fixtures() const { return _fixtures; }

    /// Gives the fixture its id, unless it has one.
    void Number(Fixture& fixture);
    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    /// For dynamic bodies only.
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);
    void MarkJointsChanged() { _jointsChanged = true; }

private:
    void LoadSettings();
    void Step();
    void BuildLinks();
    void DeliverReports();
    void Deliver(const ContactReport& report, const Collider& to, Collider& other);
    void Deliver(const ContactReport& report, const Object& to, Collider& other);
    void ShowBetweenSteps();

    Vec3 _gravity;
    PairFilter _filter;
    Simulation _simulation{_filter};
    TriggerTracker _triggers;
    std::uint64_t _lastId = 0;

    std::vector<Fixture*> _fixtures;
    /// Parents before their children, so that poses can be written in this order.
    std::vector<Rigidbody*> _rigidbodies;
    std::vector<CharacterJoint*> _joints;
    /// Those of the joints that hold a dynamic body.
    std::vector<CharacterJoint*> _workingJoints;
    bool _jointsChanged = false;

    std::vector<Body*> _bodies;
    std::vector<Link> _links;
    std::vector<ContactReport> _reports;
};

} // namespace quendrix::engine
