#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "characters/character_controller.h"

namespace quendrix::match {
class MatchController;
}

namespace quendrix::characters {

class AiAgent;
class AIContext;
struct BotBehaviourConfig;

/// Drives the characters of one match as state-machine bots. A character gets its agent the first time it is assumed,
/// and keeps it while the human has taken over.
class AIController final : public CharacterController {
public:
    explicit AIController(match::MatchController& matchController);
    ~AIController() override;

    /// Dismisses every character that it ever drove.
    void Dispose();

    /// Both are null for a character that this controller never drove.
    AIContext* GetContext(const CharacterBehaviour& character) const;
    AiAgent* GetAgent(const CharacterBehaviour& character) const;

private:
    CharacterActions OnAssumeControl(CharacterBehaviour& character) override;
    void OnDismissControl(CharacterBehaviour& character) override;

    /// With whether the agent is new.
    std::pair<bool, AiAgent&> CreateOrGetAgent(CharacterBehaviour& character);
    const BotBehaviourConfig& GetConfig(const CharacterBehaviour& character) const;

    match::MatchController& _matchController;
    std::vector<std::shared_ptr<AiAgent>> _agents;
};

} // namespace quendrix::characters
