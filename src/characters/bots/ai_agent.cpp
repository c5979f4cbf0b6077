/*
 * Turns the events of one character's match into the blackboard that its state graph decides on.
 * Construction and `AssumeAgent` both pass through `InitializeAgent`, which applies the bot's
 * stats, subscribes to ball-keeper and state changes and clears the blackboard; `DismissAgent`
 * clears it again and drops the subscriptions. In between, `Update` writes distance, charge and
 * ball position, and the event handlers set the flags for possession, goals, tackles and the
 * match's end. `InitializeState` makes the graph choose again from those values.
 */
#include "characters/bots/ai_agent.h"

#include "characters/body/animation_behaviour.h"
#include "characters/bots/helpers/nearest.h"
#include "characters/player_controller.h"
#include "engine/animation/animator.h"
#include "match/ball/ball_behaviour.h"
#include "match/field/game_field_behaviour.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "player/player_data.h"

namespace quendrix::characters {

using enum AIContext::Parameter;

namespace {

constexpr float kFullCharge = 0.99F;
/// Enough for a defender to win any running tackle in the match's first attack.
constexpr float kFirstAttackBonus = 200;

// Passes null through, so that a missing ball or character becomes a null target instead of a
// dereference.
engine::Object* ObjectOf(const engine::Component* component) {
    return component != nullptr ? &component->GetObject() : nullptr;
}

} // namespace

AiAgent::AiAgent(match::MatchController& matchController, CharacterBehaviour& character,
                 const BotBehaviourConfig& config)
    : BotAgent(matchController, character, config) {
    // The order matters: `SetGoals` reads the colliders of the field, and `SetBotBehaviourConfig`
    // provides the state machine that `InitializeAgent` enables and that flag writes go to.
    _context.SetField(matchController.GameField());
    _context.SetGoals(character.Side());
    _context.SetBotBehaviourConfig(config);
    InitializeAgent();
}

CharacterActions AiAgent::Actions() {
    CharacterActions actions = CommonActions();
    actions.Update = engine::Bind(this, &AiAgent::Update);
    actions.Goal = engine::Bind(this, &AiAgent::OnGoal);
    actions.StartMatch = engine::Bind(this, &AiAgent::StartMatch);
    actions.TacklePriority = engine::Bind(this, &AiAgent::CustomTacklePriorityHandler);
    actions.Reset = engine::Bind(this, &AiAgent::Reset);
    return actions;
}

void AiAgent::AssumeAgent() {
    InitializeAgent();
    // The human may have left the character lying on the ground.
    OnStateChanged();
    // The subscription reports later changes only, which is why the tackled flag was sampled by
    // hand above. The graph is asked to choose once more after that, provided this agent has been
    // through `StartMatch`; the flag is not cleared afterwards.
    if (_matchStarted) {
        InitializeState();
    }
}

void AiAgent::DismissAgent() {
    _context.Reset();
    if (!match::GameController::Terminating()) {
        DisposeAgent();
    }
}

void AiAgent::InitializeAgent() {
    TakeOver();
    Match()->BallKeeperChanged().Subscribe(this, &AiAgent::OnBallKeeperChanged);
    Character().StateChanged().Subscribe(this, &AiAgent::OnStateChanged);
    _context.Reset();
    GetStateMachine()->SetEnabled(true);
    // Must follow the reset above, which clears the target. The first takeover starts with the
    // ball as target; later ones start with none until something sets it, such as
    // `OnBallKeeperChanged`. `ResetInitializedState` arms this again.
    if (!std::exchange(_initializedState, true)) {
        _context.SetTarget(ObjectOf(_context.Field()->Ball()));
    }
    if (Character().MatchStarted()) {
        PrepareToPlay();
    }
}

void AiAgent::DisposeAgent() {
    BotAgent::DisposeAgent();
    Character().StateChanged().Unsubscribe(this, &AiAgent::OnStateChanged);
    // The match can be gone before its agents, and then there is nothing left to unsubscribe from.
    if (match::MatchController* match = Match()) {
        match->BallKeeperChanged().Unsubscribe(this, &AiAgent::OnBallKeeperChanged);
    }
}

void AiAgent::PrepareToPlay() {
    const RoleType role = Character().Role();
    _context.Set(MatchStarted, true);
    _context.Set(TeamHasPlayer, Match()->PlayerController().GetPlayer()->Side() == GetSide());
    _context.SetRole(role == RoleType::GoalKeeper, role == RoleType::DefensivePlayer,
                     role == RoleType::OffensivePlayer);
}

void AiAgent::Update() {
    Character().DefaultUpdate();
    // Without a target the last distance stays in the blackboard and the graph, so it means
    // something only while `HasTarget` is set.
    if (const engine::Object* target = _context.Target()) {
        _context.SetTargetDistance(glm::distance(target->Position(), GetTransform().Position()));
    }
    _context.Set(FullCharged, GetChargeAmount() > kFullCharge);
    if (const match::GameFieldBehaviour* field = _context.Field()) {
        _context.SetBallFieldPosPercentage(field->GetBallFieldPositionPercentage(GetSide()));
    }
}

void AiAgent::StartMatch() {
    Character().DefaultStartMatch();
    // The role and the match flag have to be in the graph before it is told to choose.
    PrepareToPlay();
    InitializeState();
    _matchStarted = true;
}

void AiAgent::OnGoal(match::Side scorerSide, CharacterBehaviour* scorer) {
    Character().DefaultGoal(scorerSide, scorer);
    _context.Set(Goal, true);
    _context.Set(Happy, scorerSide == GetSide());
    _context.Set(Sad, scorerSide != GetSide());
    // A bot that scored itself marks nobody. `Goal`, `Happy` and `Sad` stay set until the
    // blackboard is reset.
    _context.SetMarkedPlayer(scorer != &Character() ? scorer : nullptr);
}

void AiAgent::OnMatchEnded(const match::MatchStatistics& statistics) {
    BotAgent::OnMatchEnded(statistics);
    _context.Set(MatchEnded, true);
    _context.Set(MatchStarted, false);
    _context.Set(Happy, Character().Happy());
    _context.Set(Sad, Character().Sad());
}

bool AiAgent::HandleTackle(bool sliding) {
    // Records that this knock-down went through the bot's own handler, so its end is left to
    // `OnGetUpDone`. `RecoverFromTackle` finishes the knock-down itself when the flag is missing.
    _waitForGetUp = true;
    return BotAgent::HandleTackle(sliding);
}

void AiAgent::RecoverFromTackle() {
    if (!_waitForGetUp) {
        // It fell as the human's character, without a ragdoll, so no get-up clip will end the knock-down.
        OnGetUpDone();
        InitializeState();
    }
    BotAgent::RecoverFromTackle();
}

float AiAgent::CustomTacklePriorityHandler() const {
    // All conditions must hold: an assigned defender, the ball owned but not by its team, and the
    // player's first attack not yet completed. A default priority of 30 then becomes 230;
    // otherwise it stays 30.
    const bool stopsFirstAttack = _context.Is(AssignedDefensivePlayer) && !_context.Is(TeamHasBall) &&
                                  !Character().HasBall() && Match()->BallHasOwner() &&
                                  !player::PlayerData::Instance().FirstAttackCompleted();
    return Character().DefaultTacklePriorityHandler() + (stopsFirstAttack ? kFirstAttackBonus : 0);
}

void AiAgent::Reset() {
    Character().DefaultResetHandler();
    _context.Reset();
}

void AiAgent::OnBallKeeperChanged(CharacterBehaviour* keeper, match::BallBehaviour* ball) {
    // A loose ball has no keeper and counts as not ours, so the bot chases it just as it chases a
    // ball held by the opponents. Once a teammate or the bot itself has the ball, the target is
    // cleared.
    const bool ours = keeper != nullptr && keeper->Team() == GetTeam();
    _context.Set(HasBall, Character().HasBall());
    _context.Set(TeamHasBall, ours);
    _context.SetTarget(ours ? nullptr : ObjectOf(ball));
}

void AiAgent::OnStateChanged() {
    _context.Set(Tackled, GetState() == CharacterStates::Tackled);
}

void AiAgent::OnGetUpDone() {
    _waitForGetUp = false;
    BotAgent::OnGetUpDone();
}

engine::Object* AiAgent::GetClosestOpponent() const {
    return ObjectOf(NearestCharacter(_context.Field()->Players(), GetTransform().Position(),
                                     [this](const CharacterBehaviour& other) { return other.Side() != GetSide(); }));
}

void AiAgent::CelebratingDash(float multiplier) {
    Character().CelebratingSlide(multiplier);
    Character().Animation()->SetSlideOnKneeToggle(true);
}

void AiAgent::ToggleCallForPass(bool toggle) {
    // A state can be left when the character is already back in its pool, without a body.
    if (AnimationBehaviour* animation = Character().Animation()) {
        animation->CallForPass(toggle);
    }
}

std::shared_ptr<AiAgent> AIAgentComponent::Create(const BotBehaviourConfig& config,
                                                  match::MatchController& matchController,
                                                  CharacterBehaviour& character) {
    auto agent = std::make_shared<AiAgent>(matchController, character, config);
    auto* component = character.GetComponent<AIAgentComponent>();
    if (component == nullptr) {
        component = &character.GetObject().AddComponent<AIAgentComponent>();
    }
    // A character that already has the component gets it pointed at the new agent. The component
    // does not own the agent: the returned pointer must be kept by the caller.
    component->_agent = agent.get();
    return agent;
}

} // namespace quendrix::characters
