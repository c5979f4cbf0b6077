/*
 * Runs one step of the world: spreads mass, applies forces, finds contacts, solves them, moves the
 * bodies, puts still ones to sleep and reports what touched. Contacts are kept between steps,
 * which gives the solver its starting guess, tells entering from staying, and links resting bodies
 * so that they wake together. The fresh flag ties the stages together: finding a contact sets it,
 * solving picks out the contacts that have it, and reporting clears it. The list of solids built
 * while finding contacts is used again to stop fast bodies at walls.
 */
#include "engine/physics/simulation/simulation.h"

#include "engine/physics/simulation/dynamics.h"

namespace quendrix::engine {
namespace {

constexpr float kSecondsToFallAsleep = 0.5F;
/// Surfaces nearer than this touch. They part only beyond the contact margin, so that a contact does not flicker.
constexpr float kTouchingDistance = 0.01F;
constexpr float kImpactSpeed = 1;

Vec3 ExpectedTravel(const Fixture& fixture, float seconds) {
    return fixture.IsAwake() ? fixture.body->velocity * seconds : Vec3(0);
}

/// Returns whether a body was asleep.
bool WakeBoth(const Fixture& first, const Fixture& second) {
    bool woke = false;
    for (const Fixture* fixture : {&first, &second}) {
        if (fixture->IsDynamic() && fixture->body->asleep) {
            fixture->body->WakeUp();
            woke = true;
        }
    }
    return woke;
}

/// What each of the new points carried in the last step; the points need not come in the same order.
std::array<float, 4> InheritedImpulses(const Contact& contact, const ContactPoints& found) {
    // Each old point hands its impulse to the nearest new one, and shares add up: if four points
    // carrying 1 each become a single point, it starts with 4. A new contact has no old points and
    // starts at zero. There must be at least one new point.
    std::array<float, 4> impulses{};
    // The push that stopped an impact is no guide to the next step.
    if (contact.ApproachSpeed() < kImpactSpeed) {
        const auto points = std::span(found.points).first(found.count);
        for (int old = 0; old < contact.found.count; ++old) {
            const auto heir = std::ranges::min_element(points, {}, [&](const Separation& point) {
                return SqrMagnitude(point.point - contact.found.points[old].point);
            });
            impulses[heir - points.begin()] += contact.impulses[old];
        }
    }
    return impulses;
}

/// Joined bodies lie against each other by design.
bool Joined(const Body* a, const Body* b, std::span<const Link> links) {
    return a != nullptr && b != nullptr && std::ranges::any_of(links, [&](const Link& link) {
               return (link.body == a && link.connected == b) || (link.body == b && link.connected == a);
           });
}

} // namespace

void Simulation::Step(const Stage& stage, std::vector<ContactReport>& reports) {
    DistributeMass(stage.bodies, stage.fixtures);
    // Comes before the forces, so that a whole group with one awake member gets its gravity in
    // this step.
    SpreadWakefulness(stage);
    for (Body* body : stage.bodies) {
        if (body->IsAwake()) {
            Accelerate(*body, stage.gravity, stage.seconds);
        }
    }
    FindContacts(stage);
    Solve(stage);
    Move(stage);
    FallAsleep(stage);
    Report(reports);
}

// Contacts hold plain pointers to their fixtures, so this has to run before a fixture goes away.
// It wakes what rested on the fixture, and adds no Exit report itself.
void Simulation::Forget(const Fixture& fixture) {
    std::erase_if(_contacts, [&](const auto& entry) {
        const Contact& contact = entry.second;
        const bool involved = contact.first == &fixture || contact.second == &fixture;
        if (involved) {
            WakeBoth(*contact.first, *contact.second);
        }
        return involved;
    });
}

void Simulation::FindContacts(const Stage& stage) {
    _solids.clear();
    for (Fixture* fixture : stage.fixtures) {
        if (!fixture->isTrigger) {
            _solids.push_back(
                {Swept(fixture->bounds, ExpectedTravel(*fixture, stage.seconds), kContactMargin), fixture});
        }
    }
    // A body that is woken needs its other contacts in this same step, so go round again.
    for (bool again = true; std::exchange(again, false);) {
        // Another round follows only if a sleeper was woken, and nothing falls asleep in here, so
        // the loop ends.
        for (const Solid& first : _solids) {
            if (!first.fixture->IsDynamic()) {
                continue;
            }
            for (const Solid& second : _solids) {
                // Two dynamic fixtures are examined once, in list order. A fixture that is not
                // dynamic only ever comes second, so its place in the list does not matter.
                if (Intersect(first.reach, second.reach) && (&second > &first || !second.fixture->IsDynamic())) {
                    again |= Examine(*first.fixture, *second.fixture, stage);
                }
            }
        }
        if (again) {
            SpreadWakefulness(stage);
        }
    }
    // Cleared only after the last round, since later rounds still rely on the flag.
    for (const Solid& solid : _solids) {
        solid.fixture->disturbed = false;
    }
}

bool Simulation::Examine(Fixture& first, Fixture& second, const Stage& stage) {
    // A pair at rest is skipped. Its stored contact stays as it was, not fresh, and Report decides
    // whether it lasts.
    const bool restless = first.IsAwake() || second.IsAwake() || first.disturbed || second.disturbed;
    if (!restless || !_filter.Allows(first, second) || Joined(first.body, second.body, stage.links)) {
        return false;
    }
    // The motion of the first as seen from the second, so that the second can be treated as
    // standing still.
    const Vec3 travel = ExpectedTravel(first, stage.seconds) - ExpectedTravel(second, stage.seconds);
    const ContactPoints found = FindContactPoints(first.shape, travel, second.shape);
    if (found.count == 0) {
        return false;
    }
    // Creates the contact at the first meeting. Later it finds the old one, whose touching flag
    // must survive.
    Contact& contact = _contacts[KeyOf(first, second)];
    contact.impulses = InheritedImpulses(contact, found);
    contact.first = &first;
    contact.second = &second;
    contact.found = found;
    contact.fresh = true;
    return WakeBoth(first, second);
}

void Simulation::Solve(const Stage& stage) {
    _solving.clear();
    for (auto& [key, contact] : _contacts) {
        if (contact.fresh) {
            // Has to be measured before the solver changes the velocities: Bounce needs the speed
            // of the impact, and so does InheritedImpulses in the next step.
            contact.approach = RelativeVelocity(contact);
            _solving.push_back(&contact);
        }
    }
    _awakeLinks.clear();
    for (const Link& link : stage.links) {
        if (link.body->IsAwake() || (link.connected != nullptr && link.connected->IsAwake())) {
            _awakeLinks.push_back(&link);
        }
    }
    _solver.Solve(_solving, _awakeLinks, stage.seconds);
}

void Simulation::Move(const Stage& stage) {
    for (Body* body : stage.bodies) {
        // Fixed before the bounces, so the body still covers the distance to the surface in this
        // step and moves off with its new velocity in the next.
        body->travel = body->velocity * stage.seconds;
    }
    for (const Solid& solid : _solids) {
        if (solid.fixture->IsAwake()) {
            StopShortOfWalls(*solid.fixture);
        }
    }
    for (const Contact* contact : _solving) {
        Bounce(*contact);
    }
    for (Body* body : stage.bodies) {
        if (body->IsAwake()) {
            Integrate(*body, stage.seconds);
        }
    }
}

/// Contacts were found for the velocity before solving. One that the solver deflected or sped up may now be heading
/// through a wall that it has no contact with.
void Simulation::StopShortOfWalls(const Fixture& fixture) {
    Vec3& travel = fixture.body->travel;
    // Shorter travels cannot carry the shape far into a wall, so they are left to the solver. For
    // a ball of radius 0.5 the depth is 0.25.
    const float depth = fixture.shape.InnerRadius() / 2;
    if (SqrMagnitude(travel) <= depth * depth) {
        return;
    }
    const Bounds reach = Swept(fixture.bounds, travel);
    for (const Solid& wall : _solids) {
        if (Intersect(reach, wall.reach) && !wall.fixture->IsDynamic() && _filter.Allows(fixture, *wall.fixture)) {
            // The negative clearance lets the shape sink in by depth before it is stopped, which
            // leaves ordinary contacts alone.
            const std::optional<Impact> impact = Sweep(fixture.shape, travel, wall.fixture->shape, -depth);
            // Motion away from the wall or nearly along it goes on. Without this, a shape already
            // that deep would get fraction 0 and be stuck.
            if (impact && -glm::dot(travel, impact->separation.normal) > depth / 2) {
                // Shortens the travel of the whole body, so the remaining walls and its other
                // fixtures are tested with what is left.
                travel *= impact->fraction;
            }
        }
    }
}

/// Bodies that touch or are joined sleep all together or not at all.
void Simulation::SpreadWakefulness(const Stage& stage) {
    bool again = std::ranges::any_of(stage.bodies, &Body::asleep);
    const auto share = [&](Body* a, Body* b) {
        if (a != nullptr && b != nullptr && a->dynamic && b->dynamic && a->asleep != b->asleep) {
            // Clears only the flag and keeps stillSeconds, unlike WakeUp, so a still body held
            // awake by a neighbour can sleep as soon as the neighbour is still too.
            a->asleep = b->asleep = false;
            again = true;
        }
    };
    // Repeats until a pass changes nothing, since waking can travel along a chain: A wakes B, then
    // B wakes C. Bodies that are not dynamic pass nothing on, so two stacks on one floor sleep
    // separately.
    while (std::exchange(again, false)) {
        for (const Link& link : stage.links) {
            share(link.body, link.connected);
        }
        for (const auto& [key, contact] : _contacts) {
            share(contact.first->body, contact.second->body);
        }
    }
}

void Simulation::FallAsleep(const Stage& stage) {
    for (Body* body : stage.bodies) {
        // Sleepers are not integrated and keep their count, so they stay asleep here. A box still
        // for 3 seconds on one still for 0.1 is marked, then woken again by the spreading below.
        body->asleep = body->stillSeconds >= kSecondsToFallAsleep;
    }
    SpreadWakefulness(stage);
    for (Body* body : stage.bodies) {
        if (body->asleep) {
            // Done after the spreading, so that bodies kept awake by others do not lose their
            // velocity.
            body->velocity = body->angularVelocity = Vec3(0);
        }
    }
}

/// The contacts of sleeping and kinematic bodies are not looked for; they last while the shapes stay together.
bool Simulation::RestTogether(const Fixture& first, const Fixture& second) const {
    return !first.IsAwake() && !second.IsAwake() && _filter.Allows(first, second) &&
           Separate(first.shape, second.shape).distance <= kContactMargin;
}

void Simulation::Report(std::vector<ContactReport>& reports) {
    for (auto entry = _contacts.begin(); entry != _contacts.end();) {
        Contact& contact = entry->second;
        const Fixture& first = *contact.first;
        const Fixture& second = *contact.second;
        const auto report = [&](ContactReport::Phase phase) { reports.push_back({phase, false, &first, &second}); };
        if (std::exchange(contact.fresh, false)) {
            if (contact.touching) {
                report(ContactReport::Phase::Stay);
            } else if (contact.Pushed() || contact.found.points[0].distance < kTouchingDistance) {
                contact.touching = true;
                report(ContactReport::Phase::Enter);
            }
        } else if (!RestTogether(first, second)) {
            if (contact.touching) {
                report(ContactReport::Phase::Exit);
            }
            if (contact.Pushed()) {
                // The push may have held a sleeping body up, so it must wake and fall.
                WakeBoth(first, second);
            }
            entry = _contacts.erase(entry);
            continue;
        }
        ++entry;
    }
}

} // namespace quendrix::engine
