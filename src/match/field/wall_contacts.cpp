/*
 * Keeps a list of the bodies in contact with the watched walls and goals, fed by their enter and
 * exit events. Walls report collisions and goals report triggers, but both end in the same `Add`
 * and `Remove`.
 */
#include "match/field/wall_contacts.h"

#include "engine/physics/collider.h"
#include "match/contact/relays.h"

namespace quendrix::match {

void WallContacts::WatchWalls(engine::Object& walls) {
    walls.SetLayer(engine::Layers::Index("BallBoundaries"));
    auto& relay = walls.AddComponent<ColliderBehaviour>();
    relay.Mask = engine::LayerMask::Of({"Player", "Ball", "Ragdoll"});
    relay.ColliderEnter().Subscribe(this, [this](const engine::Collision& collision) { Add(collision.rigidbody); });
    relay.ColliderExit().Subscribe(this, [this](const engine::Collision& collision) { Remove(collision.rigidbody); });
}

void WallContacts::WatchGoal(TriggerBehaviour& goal) {
    goal.TriggerEnter().Subscribe(this, [this](engine::Collider& other) { Add(other.AttachedRigidbody()); });
    goal.TriggerExit().Subscribe(this, [this](engine::Collider& other) { Remove(other.AttachedRigidbody()); });
}

bool WallContacts::IsEmpty() const {
    // Null entries do not count. `Add` can store one when a collider has no rigidbody.
    return std::ranges::none_of(_bodies, [](const auto& body) { return static_cast<bool>(body); });
}

void WallContacts::Add(engine::Rigidbody* body) {
    // Removing first keeps a body to a single entry, however often it enters.
    Remove(body);
    _bodies.emplace_back(body);
}

void WallContacts::Remove(const engine::Rigidbody* body) {
    std::erase_if(_bodies, [body](const auto& touching) { return touching == body; });
}

} // namespace quendrix::match
