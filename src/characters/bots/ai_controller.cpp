/*
 * Owns the agents of one match and hands out their actions when a character is assumed. Dismissing
 * a character puts its agent to sleep but keeps it in the list, so that the next assumption finds
 * it and wakes it.
 */
#include "characters/bots/ai_controller.h"

#include "characters/bots/ai_agent.h"
#include "match/match_controller.h"

namespace quendrix::characters {

AIController::AIController(match::MatchController& matchController) : _matchController(matchController) {}

AIController::~AIController() = default;

void AIController::Dispose() {
    for (const auto& agent : _agents) {
        // The character may no longer exist, in which case there is nothing to dismiss. The agents
        // themselves stay in the list.
        if (CharacterBehaviour* character = agent->FindCharacter()) {
            DismissControl(*character);
        }
        agent->ResetInitializedState();
    }
}

AIContext* AIController::GetContext(const CharacterBehaviour& character) const {
    AiAgent* agent = GetAgent(character);
    return agent != nullptr ? &agent->GetContext() : nullptr;
}

AiAgent* AIController::GetAgent(const CharacterBehaviour& character) const {
    const auto found = std::ranges::find_if(_agents, [&](const auto& agent) { return agent->Drives(character); });
    return found != _agents.end() ? found->get() : nullptr;
}

CharacterActions AIController::OnAssumeControl(CharacterBehaviour& character) {
    const auto [created, agent] = CreateOrGetAgent(character);
    // A new agent has already initialized itself in its constructor; assuming it as well would
    // subscribe its handlers a second time.
    if (!created) {
        agent.AssumeAgent();
    }
    agent.GetContext().WakeUp();
    return agent.Actions();
}

void AIController::OnDismissControl(CharacterBehaviour& character) {
    if (AiAgent* agent = GetAgent(character)) {
        agent->GetContext().Hybernate();
        agent->DismissAgent();
    }
}

std::pair<bool, AiAgent&> AIController::CreateOrGetAgent(CharacterBehaviour& character) {
    if (AiAgent* known = GetAgent(character)) {
        return {false, *known};
    }
    // The reference stays valid when the vector grows, since the agents live behind shared
    // pointers.
    return {true, *_agents.emplace_back(AIAgentComponent::Create(GetConfig(character), _matchController, character))};
}

const BotBehaviourConfig& AIController::GetConfig(const CharacterBehaviour& character) const {
    return character.Side() == match::Side::Away ? _matchController.AwayConfig() : _matchController.HomeConfig();
}

} // namespace quendrix::characters
