/*
 * Compares the layer of the other object with the mask and lets only matching contacts through, to
 * the base class's events or to the event that the collision hook hands to Relay.
 */
#include "match/contact/relays.h"

#include "engine/physics/collider.h"

namespace quendrix::match {

void MaskedTriggerBehaviour::FireTriggerEnter(engine::Collider& other) {
    if (Mask.Contains(other.GetObject().Layer())) {
        TriggerBehaviour::FireTriggerEnter(other);
    }
}

void MaskedTriggerBehaviour::FireTriggerExit(engine::Collider& other) {
    if (Mask.Contains(other.GetObject().Layer())) {
        TriggerBehaviour::FireTriggerExit(other);
    }
}

void ColliderBehaviour::Relay(const CollisionEvent& event, const engine::Collision& collision) const {
    if (Mask.Contains(collision.GetObject().Layer())) {
        event.Raise(collision);
    }
}

} // namespace quendrix::match
