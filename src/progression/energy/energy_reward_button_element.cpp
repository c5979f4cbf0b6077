/*
 * Keeps the rewarded button in step with the player's energy while it is enabled, by comparing the
 * energy with the configured maximum at each change.
 */
#include "progression/energy/energy_reward_button_element.h"

#include "player/config/game_config.h"
#include "player/player_data.h"

namespace quendrix::progression {

using player::StatKeys;

void EnergyRewardButtonElement::OnEnable() {
    GameRewardedButtonElement::OnEnable();
    StatKeys::Energy.Changed().Subscribe(this, &EnergyRewardButtonElement::ToggleByEnergyAmount);
    // The energy may have changed while the button was disabled and not subscribed, so the state
    // is worked out at once.
    ToggleByEnergyAmount();
}

void EnergyRewardButtonElement::OnDisable() {
    GameRewardedButtonElement::OnDisable();
    StatKeys::Energy.Changed().Unsubscribe(this, &EnergyRewardButtonElement::ToggleByEnergyAmount);
}

void EnergyRewardButtonElement::ToggleByEnergyAmount() {
    const int missing = player::GameConfig::Instance().MaxEnergy - player::PlayerData::Instance().Energy();
    if (missing >= 0) {
        ToggleCollectWithAdContainer(missing > 0, std::to_string(Id()));
    }
}

} // namespace quendrix::progression
