/*
 * Filters the animator's enter, update and exit callbacks through two flags, one for being
 * switched on and one for being inside the state.
 */
#include "characters/state_machine/state_machine_behaviour.h"

#include "match/game_controller.h"

namespace quendrix::characters {

void GatedStateBehaviour::OnStateEnter(engine::Animator& /*animator*/) {
    if (_enabled && !_active) {
        OnStateEntered();
        _active = true;
    }
}

void GatedStateBehaviour::OnStateUpdate(engine::Animator& /*animator*/) {
    if (_enabled) {
        OnStateUpdated();
    }
}

void GatedStateBehaviour::OnStateExit(engine::Animator& /*animator*/) {
    if (!_enabled || !_active) {
        return;
    }
    _active = false;
    if (!match::GameController::Terminating()) {
        OnStateExited();
    }
}

void GatedStateBehaviour::DisableAndExit() {
    // Clearing both flags below makes a second call harmless, as when `Disable` is followed by
    // `OnDisable`.
    if (_active && !match::GameController::Terminating()) {
        OnStateExited();
    }
    _active = false;
    _enabled = false;
}

} // namespace quendrix::characters
