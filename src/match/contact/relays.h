/*
 * Lets other code listen to an object's physics contacts without being a component on it. The
 * engine calls the private hooks, which lead to the public events; a mask, where there is one, is
 * tested in between. Triggers filter by overriding the Fire methods, collisions through the shared
 * Relay.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace quendrix::match {

/// Republishes its object's trigger hooks as events.
class TriggerBehaviour : public engine::Component {
public:
    engine::Event<engine::Collider&>& TriggerEnter() { return _triggerEnter; }
    engine::Event<engine::Collider&>& TriggerExit() { return _triggerExit; }

protected:
    // The hooks go through these virtual steps and not straight to the events, so that a derived
    // class can hold a contact back by not calling the base version.
    virtual void FireTriggerEnter(engine::Collider& other) { _triggerEnter.Raise(other); }
    virtual void FireTriggerExit(engine::Collider& other) { _triggerExit.Raise(other); }

private:
    void OnTriggerEnter(engine::Collider& other) override { FireTriggerEnter(other); }
    void OnTriggerExit(engine::Collider& other) override { FireTriggerExit(other); }

    engine::Event<engine::Collider&> _triggerEnter;
    engine::Event<engine::Collider&> _triggerExit;
};

/// Republishes only the colliders on the layers of its mask.
class MaskedTriggerBehaviour : public TriggerBehaviour {
public:
    void Describe(engine::Fields& fields) override { fields.Required("mask", Mask); }

    engine::LayerMask Mask;

protected:
    void FireTriggerEnter(engine::Collider& other) override;
    void FireTriggerExit(engine::Collider& other) override;
};

/// Republishes its object's collisions with the layers of its mask as events.
class ColliderBehaviour final : public engine::Component {
public:
    using CollisionEvent = engine::Event<const engine::Collision&>;

    void Describe(engine::Fields& fields) override { fields.Required("mask", Mask); }

    CollisionEvent& ColliderEnter() { return _colliderEnter; }
    CollisionEvent& ColliderStay() { return _colliderStay; }
    CollisionEvent& ColliderExit() { return _colliderExit; }

    // One mask serves enter, stay and exit alike; listeners that need different layers for them
    // must look at the collision themselves.
    engine::LayerMask Mask;

private:
    void OnCollisionEnter(const engine::Collision& collision) override { Relay(_colliderEnter, collision); }
    void OnCollisionStay(const engine::Collision& collision) override { Relay(_colliderStay, collision); }
    void OnCollisionExit(const engine::Collision& collision) override { Relay(_colliderExit, collision); }

    void Relay(const CollisionEvent& event, const engine::Collision& collision) const;

    CollisionEvent _colliderEnter;
    CollisionEvent _colliderStay;
    CollisionEvent _colliderExit;
};

} // namespace quendrix::match
