/*
 * Ties a `BoidAgent` to the life of a scene component: `Create` gives it one and switches it on,
 * each update ticks it, and switching off disposes of it.
 */
#include "characters/boids/boid_component.h"

#include "characters/boids/boid_agent.h"
#include "engine/core/time.h"

namespace quendrix::characters {

BoidComponent& BoidComponent::Create(match::MatchController& matchController, AIBrain& brain,
                                     CharacterBehaviour& character, const BotBehaviourConfig& config) {
    auto* component = character.GetComponent<BoidComponent>();
    if (component == nullptr) {
        component = &character.GetObject().AddComponent<BoidComponent>();
    }
    component->_agent = std::make_shared<BoidAgent>(matchController, brain, character, config);
    component->SetEnabled(true);
    return *component;
}

void BoidComponent::OnUpdate() {
    if (_agent) {
        _agent->Tick(engine::Time::DeltaTime());
    } else {
        SetEnabled(false);
    }
}

void BoidComponent::OnDisable() {
    // The member is emptied first, so a repeated call finds nothing, while the local pointer keeps
    // the agent alive until `DisposeBoid` returns.
    if (const auto agent = std::exchange(_agent, nullptr)) {
        agent->DisposeBoid();
    }
}

} // namespace quendrix::characters
