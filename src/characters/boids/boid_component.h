#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace quendrix::match {
class MatchController;
}

namespace quendrix::characters {

class AIBrain;
class BoidAgent;
struct BotBehaviourConfig;
class CharacterBehaviour;

/// Owns and ticks the boids agent of the character that it is on. The agent ends when this is switched off.
class BoidComponent final : public engine::Component {
public:
    /// Makes the character a boid of that brain.
    static BoidComponent& Create(match::MatchController& matchController, AIBrain& brain, CharacterBehaviour& character,
                                 const BotBehaviourConfig& config);

private:
    void OnUpdate() override;
    void OnDisable() override;

    std::shared_ptr<BoidAgent> _agent;
};

} // namespace quendrix::characters
