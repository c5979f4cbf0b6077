/*
 * Puts a controller's actions into a character and later swaps fresh defaults back in, leaving
 * anything else to the derived controller's two hooks.
 */
#include "characters/character_controller.h"

#include "characters/character_behaviour.h"

namespace quendrix::characters {

void CharacterController::AssumeControl(CharacterBehaviour& character) {
    character.SetActions(OnAssumeControl(character));
}

void CharacterController::DismissControl(CharacterBehaviour& character) {
    character.SetActions(CharacterActions(character));
    OnDismissControl(character);
}

} // namespace quendrix::characters
