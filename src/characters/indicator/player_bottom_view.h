#pragma once

#include "characters/character_behaviour.h"
#include "characters/indicator/player_indicator.h"

namespace quendrix::characters {

/// The indicator under the human's character in a match. Its arrow shows while the character moves, except between a
/// goal and the next kick-off.
class PlayerBottomView final : public PlayerIndicator<CharacterBehaviour> {
public:
    void Initialize(engine::Camera& gameCam, CharacterBehaviour& character) override;
    /// After the other components, so that it shows where the frame left the character.
    int ExecutionOrder() const override { return 1000; }

private:
    float GetFillAmount() override { return Character().ChargeAmount(); }
    engine::Vec3 GetForward() const override { return Character().GetObject().Forward(); }

    void OnCharacterStateChanged(CharacterBehaviour& character, CharacterStates state);
    /// Leaves the picture to the celebration.
    void StandAside();
};

} // namespace quendrix::characters
