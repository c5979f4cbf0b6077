#pragma once

#include "characters/bots/states/basic_state.h"

namespace quendrix::characters {

/// Runs down the ball, loose or held by an opponent, and may slide at its holder. With zonal marking, the away side's
/// defenders first fall back between the ball and their goal.
class ChaseTarget final : public BasicState {
private:
    void OnStateEntered() override;
    void OnStateExited() override;
    void StateUpdate() override;

    void Decide(bool calculateOffset);
    engine::Vec3 GetTargetDirection(bool calculateOffset);
    engine::Vec3 Chase(bool calculateOffset) const;
    bool ShouldHoldZone() const;
    engine::Vec3 GetDirectionToDefensivePosition() const;
    bool ShouldSlide() const;

    float _timer = 0;
    engine::Vec3 _targetDir{0};
    /// Drawn once for each stay.
    bool _isSlider = false;
    bool _chaseFromDefensivePosition = false;
};

} // namespace quendrix::characters
