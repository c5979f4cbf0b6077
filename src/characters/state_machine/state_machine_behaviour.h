#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"

namespace quendrix::characters {

/// A state of a graph that works on a context of this type, and can be switched on and off.
template <class TStateMachine>
class IStateBehaviour {
public:
    virtual ~IStateBehaviour() = default;

    virtual void InitializeWithContext(engine::Animator& animator, TStateMachine& stateMachine) = 0;
    virtual void Enable() = 0;
    /// Leaves the state first, if inside it.
    virtual void Disable() = 0;
};

/// Turns the animator's callbacks into hooks that run only while the behaviour is switched on, with entries and exits
/// in pairs. It starts switched on. The exit hook is skipped while the game quits.
class GatedStateBehaviour : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override;
    /// One that is switched on in the middle of its state gets updates without an entry, and then no exit.
    void OnStateUpdate(engine::Animator& animator) override;
    void OnStateExit(engine::Animator& animator) override;
    void OnDisable() override { DisableAndExit(); }

protected:
    virtual void OnStateEntered() {}
    virtual void OnStateExited() {}
    virtual void OnStateUpdated() {}

    void SwitchOn() { _enabled = true; }
    void DisableAndExit();

private:
    bool _active = false;
    bool _enabled = true;
};

/// Base of a bot's states. The context is an `engine::Tracked`, and must be bound before the graph reaches the state.
template <class TStateMachine>
class StateMachineBehaviour : public GatedStateBehaviour, public IStateBehaviour<TStateMachine> {
public:
    void InitializeWithContext(engine::Animator& /*animator*/, TStateMachine& stateMachine) override {
        _stateMachine = &stateMachine;
        OnInitialized();
    }
    void Enable() override { SwitchOn(); }
    void Disable() override { DisableAndExit(); }

protected:
    virtual void OnInitialized() {}

    /// Throws when there is none.
    TStateMachine& StateMachine() const { return *_stateMachine; }
    /// False before binding, and once the bound context is gone.
    bool HasStateMachine() const { return static_cast<bool>(_stateMachine); }

private:
    engine::Ref<TStateMachine> _stateMachine;
};

/// Operations on all the behaviours of an animator that take this type of context, in the graph's order.
class StateMachineExtensions {
public:
    template <class TStateMachine>
    static std::vector<IStateBehaviour<TStateMachine>*> GetStateBehaviours(const TStateMachine& /*stateMachine*/,
                                                                           const engine::Animator& animator) {
        std::vector<IStateBehaviour<TStateMachine>*> matches;
        for (engine::StateBehaviour* behaviour : animator.Behaviours()) {
            if (auto* match = dynamic_cast<IStateBehaviour<TStateMachine>*>(behaviour)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    template <class TStateMachine>
    static void ConfigureAllStateBehaviours(TStateMachine& stateMachine, engine::Animator& animator) {
        for (auto* behaviour : GetStateBehaviours(stateMachine, animator)) {
            behaviour->InitializeWithContext(animator, stateMachine);
        }
    }

    template <class TStateMachine>
    static void EnableAllStateBehaviours(const TStateMachine& stateMachine, const engine::Animator& animator) {
        for (auto* behaviour : GetStateBehaviours(stateMachine, animator)) {
            behaviour->Enable();
        }
    }

    template <class TStateMachine>
    static void DisableAllStateBehaviours(const TStateMachine& stateMachine, const engine::Animator& animator) {
        for (auto* behaviour : GetStateBehaviours(stateMachine, animator)) {
            behaviour->Disable();
        }
    }
};

} // namespace quendrix::characters
