#pragma once

#include <memory>
#include <optional>

#include "characters/character_behaviour.h"

namespace quendrix::engine {
class Animator;
}

namespace quendrix::characters {

struct BotBehaviourConfig;

/// What both kinds of bot do with their character, whatever makes their decisions: upgraded stats, the slide, falling
/// and getting up. It is held by `shared_ptr`, and the actions that it installs do nothing once it is gone.
class BotAgent : public engine::Tracked, public std::enable_shared_from_this<BotAgent> {
public:
    BotAgent(const BotAgent&) = delete;
    BotAgent& operator=(const BotAgent&) = delete;

    bool Drives(const CharacterBehaviour& character) const { return _character == &character; }
    /// Null once the character is destroyed.
    CharacterBehaviour* FindCharacter() const { return _character.Get(); }

protected:
    BotAgent(match::MatchController& matchController, CharacterBehaviour& character, const BotBehaviourConfig& config);

    CharacterBehaviour& Character() const { return *_character; }
    match::MatchController* Match() const { return _matchController.Get(); }
    const CharacterStats& Stats() const { return _upgradedStats; }
    /// The one on the character's own object, not the body's.
    engine::Animator* FindAnimator() const;
    engine::Animator& AddAnimator() const;

    /// The character's defaults, with the entries that all bots share.
    CharacterActions CommonActions();
    /// Gives the character the bot's stats, and listens for the end of its get-ups.
    void TakeOver();
    /// Stops listening. Harmless when repeated.
    virtual void DisposeAgent();
    void Dispose();

    virtual void OnMatchEnded(const match::MatchStatistics& statistics);
    virtual bool HandleTackle(bool sliding);
    /// The time on the ground is over: the ragdoll gives way to the get-up clip. The body gets up where the ragdoll
    /// lies, away from the character, which stays off the players' layer and without its triggers until it joins the
    /// body in `OnGetUpDone`: one that was run into meanwhile would drag the body along, through a wall as well.
    virtual void RecoverFromTackle();
    virtual void OnGetUpDone();

private:
    void SlideTackle();

    engine::Ref<match::MatchController> _matchController;
    engine::Ref<CharacterBehaviour> _character;
    CharacterStats _upgradedStats;
    /// In real seconds since start-up.
    std::optional<double> _lastSlidingTackle;
};

} // namespace quendrix::characters
