#pragma once

#include "characters/character_actions.h"
#include "engine/core/ref.h"

namespace quendrix::characters {

/// Drives characters, by installing its own actions in them.
class CharacterController : public engine::Tracked {
public:
    void AssumeControl(CharacterBehaviour& character);
    /// The character runs its default actions again before the controller lets go of it.
    void DismissControl(CharacterBehaviour& character);

protected:
    /// Returns the actions to install.
    virtual CharacterActions OnAssumeControl(CharacterBehaviour& character) = 0;
    virtual void OnDismissControl(CharacterBehaviour& character) = 0;
};

} // namespace quendrix::characters
