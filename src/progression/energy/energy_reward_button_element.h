#pragma once

#include "ads/buttons/rewarded_button_elements.h"

namespace quendrix::progression {

/// Offers its video only while the energy is below the maximum.
class EnergyRewardButtonElement final : public ads::GameRewardedButtonElement {
private:
    void OnEnable() override;
    void OnDisable() override;
    void ToggleByEnergyAmount();
};

} // namespace quendrix::progression
