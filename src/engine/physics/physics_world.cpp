/*
 * Drives physics from three phases of the application. The Simulate phase collects the bodies,
 * fixtures and links, runs the step and gathers reports; the Contacts phase turns the reports into
 * hook calls on components; the Animators phase shifts what is drawn to a pose between the last
 * two steps. Components enlist by plain pointer and the lists own nothing, so each must be removed
 * before it is gone.
 */
#include "engine/physics/physics_world.h"

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace quendrix::engine {
namespace {

// Counts every object above, whether or not it has a body; a root has depth 0.
int DepthOf(const Rigidbody* rigidbody) {
    int depth = 0;
    for (const Object* above = rigidbody->GetObject().Parent(); above != nullptr; above = above->Parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    LoadSettings();
    Application::On(Phase::Simulate).Subscribe(this, &PhysicsWorld::Step);
    Application::On(Phase::Contacts).Subscribe(this, &PhysicsWorld::DeliverReports);
    // As late as possible, to notice teleports, yet before the late updates and cameras that follow the drawn pose.
    Application::On(Phase::Animators).Subscribe(this, &PhysicsWorld::ShowBetweenSteps);
}

PhysicsWorld& PhysicsWorld::Current() {
    return State<PhysicsWorld>();
}

void PhysicsWorld::LoadSettings() {
    Fields fields(Field{&Assets::Data("project/physics")});
    std::map<std::string, LayerMask> meetings;
    fields.Required("gravity", _gravity);
    fields.Required("layersThatMeet", meetings);
    fields.RefuseUnknown();
    for (const auto& [name, mask] : meetings) {
        for (int other = 0; other < Layers::kMaxCount; ++other) {
            if (mask.Contains(other)) {
                // The settings name the layers that meet while the filter is told which to ignore,
                // hence the false.
                _filter.IgnoreLayers(Layers::Index(name), other, false);
            }
        }
    }
}

void PhysicsWorld::Number(Fixture& fixture) {
    // An id of 0 means none, so the first one given is 1. A fixture keeps its id when it is
    // switched off and on.
    if (fixture.id == 0) {
        fixture.id = ++_lastId;
    }
}

void PhysicsWorld::Add(Fixture& fixture) {
    Number(fixture);
    _fixtures.push_back(&fixture);
}

void PhysicsWorld::Remove(Fixture& fixture) {
    std::erase(_fixtures, &fixture);
    _simulation.Forget(fixture);
    _triggers.Forget(fixture);
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    // Searched from the back and not by bisection: while a subtree is being moved, the depths are not yet in order.
    const int depth = DepthOf(&rigidbody);
    // Finds the last body that is no deeper, to insert right behind it: among depths 0, 1, 1 and
    // 3, a new 1 goes before the 3. If there is none, base() is the beginning of the list.
    const auto above = std::find_if(_rigidbodies.rbegin(), _rigidbodies.rend(),
                                    [&](const Rigidbody* other) { return DepthOf(other) <= depth; });
    _rigidbodies.insert(above.base(), &rigidbody);
    MarkJointsChanged();
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    std::erase(_rigidbodies, &rigidbody);
    MarkJointsChanged();
}

void PhysicsWorld::Add(CharacterJoint& joint) {
    _joints.push_back(&joint);
    MarkJointsChanged();
}

void PhysicsWorld::Remove(CharacterJoint& joint) {
    std::erase(_joints, &joint);
    MarkJointsChanged();
}

void PhysicsWorld::Step() {
    _bodies.clear();
    for (Rigidbody* rigidbody : _rigidbodies) {
        rigidbody->ReadPose();
        _bodies.push_back(&rigidbody->_body);
    }
    // The simulation is handed the fixtures themselves, so shapes whose objects have moved since
    // the last step must be rebuilt before it runs.
    for (const Fixture* fixture : _fixtures) {
        fixture->collider->Refreshed();
    }
    BuildLinks();

    _simulation.Step({_bodies, _fixtures, _links, _gravity, Time::kFixedStep}, _reports);

    // Moving a parent carries its children along, and each child's own pose, written later, puts
    // it right again.
    for (Rigidbody* rigidbody : _rigidbodies) {
        rigidbody->WritePose();
    }
    // A fixture without a body has none above it that could have moved it in this step. For the
    // others the refresh must come first, because a rebuild marks the fixture as disturbed and the
    // line after it takes the mark off dynamic ones. Those on kinematic bodies keep theirs.
    for (Fixture* fixture : _fixtures) {
        if (fixture->body != nullptr) {
            fixture->collider->Refreshed();
            // What the simulation itself moved is no reason to stay awake.
            fixture->disturbed &= !fixture->IsDynamic();
        }
    }
    // Runs after the poses are written, so overlaps are judged where the step has left the shapes.
    _triggers.Update(_fixtures, _filter, _reports);
}

void PhysicsWorld::BuildLinks() {
    // The joints are sorted out again only after a change, while the links are built anew in each
    // step.
    if (std::exchange(_jointsChanged, false)) {
        _workingJoints.clear();
        std::ranges::copy_if(_joints, std::back_inserter(_workingJoints), &CharacterJoint::HoldsDynamicBody);
    }
    _links.clear();
    for (const CharacterJoint* joint : _workingJoints) {
        // A joint may have no link to give in this step, and is then left out.
        if (const std::optional<Link> link = joint->BuildLink()) {
            _links.push_back(*link);
        }
    }
}

void PhysicsWorld::DeliverReports() {
    for (const ContactReport& report : _reports) {
        Collider& first = *report.first->collider;
        Collider& second = *report.second->collider;
        // An earlier hook may have switched one of them off; then no exit would follow this enter.
        if (report.phase == ContactReport::Phase::Exit || (first._running && second._running)) {
            // Both sides are told, each with the other as the argument.
            Deliver(report, first, second);
            Deliver(report, second, first);
        }
    }
    _reports.clear();
}

void PhysicsWorld::Deliver(const ContactReport& report, const Collider& to, Collider& other) {
    // Taken before any hook runs, so a hook that changes the collider's body does not redirect
    // this report.
    const Rigidbody* rigidbody = to.AttachedRigidbody();
    Deliver(report, to.GetObject(), other);
    // A body on the collider's own object was already reached by the call above, and its hooks
    // would run twice.
    if (rigidbody != nullptr && &rigidbody->GetObject() != &to.GetObject()) {
        Deliver(report, rigidbody->GetObject(), other);
    }
}

void PhysicsWorld::Deliver(const ContactReport& report, const Object& to, Collider& other) {
    // The phase of the report is the index into both tables, so their order has to follow that
    // enum.
    static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    const auto phase = static_cast<std::size_t>(report.phase);
    const Collision collision{other, other.AttachedRigidbody()};
    // By index, since a hook may add a component.
    for (int index = 0; index < to.ComponentCount(); ++index) {
        // Checked just before each call, since an earlier hook may have switched this component
        // off.
        if (Component& component = to.ComponentAt(index); component._running) {
            Guarded([&] {
                report.isTrigger ? (component.*kTriggerHooks[phase])(other)
                                 : (component.*kCollisionHooks[phase])(collision);
            });
        }
    }
}

void PhysicsWorld::ShowBetweenSteps() {
    const float fraction = Time::StepFraction();
    for (Rigidbody* rigidbody : _rigidbodies) {
        rigidbody->ShowBetweenSteps(fraction);
    }
}

} // namespace quendrix::engine
