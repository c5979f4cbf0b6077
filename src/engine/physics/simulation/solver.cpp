/*
 * Hands one step's contacts and joints to Bullet's sequential impulse solver and brings back
 * velocities, contact impulses and the small moves that part overlaps. Contacts go in first, then
 * links; the first time either of them names an awake body, its state is copied into a pooled
 * Bullet body, and the body's slot remembers which one. After the solver has run, the results are
 * copied out, the slots reset and the lists emptied, ready for the next step. Contacts must be
 * read back in the order in which they were added.
 */
#include "engine/physics/simulation/solver.h"

#include <deque>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/simulation/bullet_math.h"

namespace quendrix::engine {
namespace {

constexpr int kIterations = 12;
/// Bodies rest this far above a surface, never in it: a ball on the ground is inside a volume that stands on it.
constexpr float kRestingGap = 0.002F;
/// The share of a joint's error that is mended in each step.
constexpr float kAnchorStiffness = 0.6F;
constexpr float kLimitStiffness = 0.2F;
/// Torque for each unit of mass: too little to hold up a limb, enough to stop one from dangling for ever.
constexpr float kJointFriction = 0.3F;

btContactSolverInfo Settings(float seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = kIterations;
    // The solver stops before its last iteration once the remaining error is this small.
    settings.m_leastSquaresResidualThreshold = 1e-8F;
    // Bullet adds the slop to a contact's distance, so the negative value moves the point of no
    // error off the surface. At a distance of 0.002 the error is 0; at a distance of 0 it is
    // -0.002, and m_erp2 mends about half of that, 0.001, in one step.
    settings.m_linearSlop = -kRestingGap;
    // The impulses that the contacts kept from the last step are the solver's first guess, taken
    // in full.
    settings.m_warmstartingFactor = 1;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Every overlap is mended by moving, not by adding speed, which would make resting bodies tremble.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.5F;
    return settings;
}

} // namespace

class Solver::Workspace {
public:
    void AddContact(const Contact& contact) {
        if (_manifolds.size() == _manifoldPool.size()) {
            // With the largest float as its threshold the manifold passes on points at whatever
            // distance, so a gap not yet closed reaches the solver too.
            _manifoldPool.emplace_back(nullptr, nullptr, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        }
        btPersistentManifold& manifold = _manifoldPool[_manifolds.size()];
        manifold.setBodies(&RigidFor(contact.first->body), &RigidFor(contact.second->body));
        // A Bullet manifold has room for four points, so the count must not exceed that.
        manifold.setNumContacts(contact.found.count);
        for (int i = 0; i < contact.found.count; ++i) {
            const Separation& found = contact.found.points[i];
            btManifoldPoint& point = manifold.getContactPoint(i);
            // A fresh point wipes what the pooled manifold held in an earlier step.
            point = btManifoldPoint({0, 0, 0}, {0, 0, 0}, ToBullet(found.normal), found.distance);
            // The normal points from the second solid to the first. With the normal up, a point at
            // height 0 and a distance of -0.01, the first solid's point lies at -0.01, inside the
            // second.
            point.m_positionWorldOnA = ToBullet(found.point + found.normal * found.distance);
            point.m_positionWorldOnB = ToBullet(found.point);
            point.m_combinedFriction = CombinedFriction(contact.first->material, contact.second->material);
            point.m_appliedImpulse = contact.impulses[i];
        }
        _manifolds.push_back(&manifold);
    }

    // The linear limits keep their default of zero, which pins the two anchors together. Axes 0 to
    // 2 are linear and 3 to 5 angular, hence the offset of 3. link.body must not be null, as its
    // mass scales the friction (0.6 for a mass of 2); link.connected may be, and then the joint
    // holds to the world.
    void AddLink(const Link& link) {
        btGeneric6DofSpring2Constraint& joint =
            _jointPool.emplace_back(RigidFor(link.body), RigidFor(link.connected), FrameOf(link.body, link.frame),
                                    FrameOf(link.connected, link.connectedFrame));
        joint.setAngularLowerLimit(ToBullet(glm::radians(link.minAngles)));
        joint.setAngularUpperLimit(ToBullet(glm::radians(link.maxAngles)));
        for (int axis = 0; axis < 3; ++axis) {
            joint.setParam(BT_CONSTRAINT_STOP_ERP, kAnchorStiffness, axis);
            joint.setParam(BT_CONSTRAINT_STOP_ERP, kLimitStiffness, axis + 3);
            // A motor that aims for no speed is friction.
            joint.enableMotor(axis + 3, link.minAngles[axis] < link.maxAngles[axis]);
            joint.setMaxMotorForce(axis + 3, kJointFriction * link.body->mass);
        }
        _joints.push_back(&joint);
    }

    void Solve(float seconds) {
        _solver.solveGroup(_rigids.data(), static_cast<int>(_rigids.size()), _manifolds.data(),
                           static_cast<int>(_manifolds.size()), _joints.data(), static_cast<int>(_joints.size()),
                           Settings(seconds), nullptr, nullptr);
    }

    void TakeResults(std::span<Contact* const> contacts) {
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            // Points past the count must not keep impulses from an earlier step.
            contacts[i]->impulses = {};
            for (int point = 0; point < contacts[i]->found.count; ++point) {
                contacts[i]->impulses[point] = _manifolds[i]->getContactPoint(point).m_appliedImpulse;
            }
        }
        for (Body* body : _bodies) {
            // Resetting the slot to -1 makes the next step copy the body in again; a slot left
            // behind would point at a Bullet body with old state.
            CopyBack(_rigidPool[std::exchange(body->slot, -1)], *body);
        }
        _bodies.clear();
        _rigids.clear();
        _manifolds.clear();
        _joints.clear();
        _jointPool.clear();
    }

private:
    /// Whatever does not move is one and the same body to the solver, standing at the origin.
    btRigidBody& RigidFor(Body* body) {
        if (body == nullptr || !body->IsAwake()) {
            return _immovable;
        }
        if (body->slot < 0) {
            if (_bodies.size() == _rigidPool.size()) {
                // Clearing the flags turns off the gyroscopic force that Bullet enables by
                // default. The mass of 1 is a placeholder that CopyIn replaces.
                _rigidPool.emplace_back(1, nullptr, nullptr).setFlags(0);
            }
            // The slot indexes _bodies, _rigids and _rigidPool alike, so the three must grow in
            // step.
            body->slot = static_cast<int>(_bodies.size());
            _bodies.push_back(body);
            _rigids.push_back(&_rigidPool[body->slot]);
            CopyIn(*body, _rigidPool[body->slot]);
        }
        return _rigidPool[body->slot];
    }

    // Bullet wants the frame relative to the centre of mass of the body that RigidFor returns. For
    // the immovable body at the origin that is simply the world frame, so a sleeping body's pose
    // is worked in here; for an awake one the offset of its centre of mass is taken off.
    static btTransform FrameOf(const Body* body, const Link::Frame& frame) {
        if (body == nullptr) {
            return ToBullet(frame.position, frame.rotation);
        }
        if (!body->IsAwake()) {
            return ToBullet(body->position + body->rotation * frame.position, body->rotation * frame.rotation);
        }
        const Vec3 centerOfMass = glm::conjugate(body->rotation) * (body->center - body->position);
        return ToBullet(frame.position - centerOfMass, frame.rotation);
    }

    static void CopyIn(const Body& body, btRigidBody& rigid) {
        // This sets the inverse inertia to zero, so the real one must follow it. The world tensor
        // comes last, as it is built from the inertia and the rotation.
        rigid.setMassProps(body.mass, {0, 0, 0});
        rigid.setInvInertiaDiagLocal(ToBullet(body.inverseInertia));
        rigid.setWorldTransform(ToBullet(body.center, body.rotation));
        rigid.updateInertiaTensor();
        rigid.setLinearVelocity(ToBullet(body.velocity));
        rigid.setAngularVelocity(ToBullet(body.angularVelocity));
    }

    static void CopyBack(const btRigidBody& rigid, Body& body) {
        body.velocity = FromBullet(rigid.getLinearVelocity());
        body.angularVelocity = FromBullet(rigid.getAngularVelocity());
        const Vec3 center = FromBullet(rigid.getCenterOfMassPosition());
        if (center != body.center) {
            const Quat rotation = body.freezeRotation ? body.rotation : FromBullet(rigid.getOrientation());
            // The offset from centre to position goes into the body's own space by the old
            // rotation and out by the new one, so this must run before rotation and center are
            // overwritten.
            body.position = center + rotation * (glm::conjugate(body.rotation) * (body.position - body.center));
            body.rotation = rotation;
            body.center = center;
        }
    }

    btSequentialImpulseConstraintSolver _solver;
    btRigidBody _immovable{0, nullptr, nullptr};
    // Deques keep their elements in place as they grow, which the lists below and the bodies named
    // by manifolds and joints rely on.
    std::deque<btRigidBody> _rigidPool;
    std::deque<btPersistentManifold> _manifoldPool;
    std::deque<btGeneric6DofSpring2Constraint> _jointPool;

    std::vector<Body*> _bodies;
    std::vector<btCollisionObject*> _rigids;
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<btTypedConstraint*> _joints;
};

Solver::Solver() : _workspace(std::make_unique<Workspace>()) {}

Solver::~Solver() = default;

void Solver::Solve(std::span<Contact* const> contacts, std::span<const Link* const> links, float seconds) {
    if (contacts.empty() && links.empty()) {
        return;
    }
    for (const Contact* contact : contacts) {
        _workspace->AddContact(*contact);
    }
    for (const Link* link : links) {
        _workspace->AddLink(*link);
    }
    _workspace->Solve(seconds);
    _workspace->TakeResults(contacts);
}

} // namespace quendrix::engine
