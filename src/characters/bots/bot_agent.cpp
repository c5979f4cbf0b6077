/*
 * Holds what a bot does with its character whatever chooses its moves: upgraded stats, tackles,
 * slides and cleanup. `TakeOver` applies the stats and listens for the end of getting up, and
 * `DisposeAgent` ends that subscription. A tackle freezes the character's own body,
 * `RecoverFromTackle` frees it, and `OnGetUpDone` ends the tackled state.
 */
#include "characters/bots/bot_agent.h"

#include <fmt/core.h>

#include "characters/body/animation_behaviour.h"
#include "characters/body/ragdoll_helper.h"
#include "characters/difficulty/bot_behaviour_config.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "player/config/game_config.h"
#include "progression/upgrades/upgrade_controller.h"

namespace quendrix::characters {
namespace {

constexpr double kShortestSlideInterval = 0.5;

/// The share of its team's upgrades that a bot enjoys.
float BotFactor(match::Side side) {
    const player::GameConfig& config = player::GameConfig::Instance();
    // Without a side there is no configured factor, and the upgrades count in full.
    if (side == match::Side::None) {
        return 1;
    }
    return side == match::Side::Home ? config.HomeBotFactor.Value() : config.AwayBotFactor.Value();
}

CharacterStats UpgradedBotStats(CharacterStats stats, const CharacterBehaviour& character) {
    // Works on a copy, so the shared configuration keeps its base stats. The set bonuses go in
    // first, to be part of what the upgrades are applied to.
    stats.SetBonuses = character.Team().EquippedSet.SetBonuses;
    const auto botUpgradeHandler = [&](const CharacterStats& base, const player::GameUpgrades& upgrades) {
        return Upgraded(base, upgrades, BotFactor(character.Side()));
    };
    return progression::UpgradeController::CreateUpgradableStats(stats, character.Team().TeamUpgrades,
                                                                 botUpgradeHandler)
        .GetStats();
}

} // namespace

BotAgent::BotAgent(match::MatchController& matchController, CharacterBehaviour& character,
                   const BotBehaviourConfig& config)
    : _matchController(&matchController),
      _character(&character),
      _upgradedStats(UpgradedBotStats(config.BotStats, character)) {}

engine::Animator* BotAgent::FindAnimator() const {
    return _character->GetComponent<engine::Animator>();
}

engine::Animator& BotAgent::AddAnimator() const {
    return _character->GetObject().AddComponent<engine::Animator>();
}

CharacterActions BotAgent::CommonActions() {
    CharacterActions actions(*_character);
    // Binding a virtual method by its base name still calls the derived override, so subclasses
    // need not bind these again.
    actions.MatchEnded = engine::Bind(this, &BotAgent::OnMatchEnded);
    actions.HandleTackle = engine::Bind(this, &BotAgent::HandleTackle);
    actions.RecoverFromTackle = engine::Bind(this, &BotAgent::RecoverFromTackle);
    actions.SlideTackle = engine::Bind(this, &BotAgent::SlideTackle);
    actions.Dispose = engine::Bind(this, &BotAgent::Dispose);
    return actions;
}

void BotAgent::TakeOver() {
    // Applied on every takeover, because the character may carry other parameters from whoever
    // controlled it before.
    _character->SetCharacterParameters(_upgradedStats);
    _character->InvalidateConfiguration();
    _character->Animation()->GetUpDone().Subscribe(this, &BotAgent::OnGetUpDone);
}

void BotAgent::DisposeAgent() {
    // The character can already be without its body, and then there is no animation to unsubscribe
    // from.
    if (AnimationBehaviour* animation = _character->Animation()) {
        animation->GetUpDone().Unsubscribe(this, &BotAgent::OnGetUpDone);
    }
}

void BotAgent::Dispose() {
    if (!match::GameController::Terminating()) {
        DisposeAgent();
        _character->DefaultDisposeHandler();
    }
}

void BotAgent::OnMatchEnded(const match::MatchStatistics& statistics) {
    _character->DefaultMatchEnded(statistics);
    _character->Animation()->Sad(_character->Sad());
    _character->Animation()->Happy(_character->Happy());
}

bool BotAgent::HandleTackle(bool sliding) {
    // It is the ragdoll that flies. The character waits, and is moved to where that gets up.
    _character->Rigidbody().SetKinematic(true);
    _character->SetActualAcceleration(0);
    return _character->DefaultTackleHandler(sliding);
}

void BotAgent::RecoverFromTackle() {
    // Undoes `HandleTackle`: the ragdoll goes off before physics moves the character's own body
    // again, so the two are not simulated together.
    _character->Animation()->RagdollHelper().SetRagdollEnabled(false);
    _character->Rigidbody().SetKinematic(false);
}

void BotAgent::OnGetUpDone() {
    _character->DefaultRecoveredFromTackleInternalHandler();
    // A character that has meanwhile entered another state keeps it, and no event is fired.
    // Otherwise the state changes first, so that listeners to the event already find the character
    // idle.
    if (_character->State() == CharacterStates::Tackled) {
        _character->SetState(CharacterStates::Idle);
        _character->FireRecoveredFromTackleEvent();
    }
}

void BotAgent::SlideTackle() {
    _character->DefaultSlideTackleHandler();
    const double now = engine::Time::RealtimeSinceStartup();
    // This only warns; the slide goes ahead. Slides at 10.0 and 10.3 seconds are 0.3 apart and are
    // logged as 300 ms. The first slide has nothing to compare with.
    if (_lastSlidingTackle && now - *_lastSlidingTackle < kShortestSlideInterval) {
        engine::Log::Warning(
            fmt::format("Bot {} has slided multiple times within {:.0f} ms", Id(), (now - *_lastSlidingTackle) * 1000));
    }
    _lastSlidingTackle = now;
    _character->StopRunning();
    // Running resumes once the character has come to a full stop. If the wait is aborted, neither
    // call is made, and whatever interrupted the slide decides how the character moves on.
    _character->DetectFullStop(engine::Bind(this, [this](bool aborted) {
        if (!aborted) {
            _character->StartRunning();
            _character->RecoverFromSlide();
        }
    }));
}

} // namespace quendrix::characters
