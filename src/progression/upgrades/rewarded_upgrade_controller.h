#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "progression/upgrades/upgrade_data.h"

namespace quendrix::screens {
struct RewardedUpgradePopupParams;
}

namespace quendrix::progression {

/// Offers an upgrade for a video to a player who could afford one but has played for long without buying any. The
/// offer comes at the first classic main menu after a level-up. It listens for as long as it lives.
class RewardedUpgradeController final : public engine::Tracked {
public:
    /// Starts listening once the game is initialised, if the offer is switched on then.
    RewardedUpgradeController();

    static bool IsOpenNecessary();
    /// The first of the lowest upgrades is affordable, and not at its maximum.
    static bool FoundFreeUpgradeCandidates();
    static std::vector<UpgradeData> GetLowestLevelUpgrades();
    static std::shared_ptr<screens::RewardedUpgradePopupParams> GetParams();
    static void Offer();

private:
    void Initialize();
    void OnMatchStart();
    void OnMatchEnd();
    void OnLevelUp();
    void OnPanelOpened(const std::string& contentType);
};

} // namespace quendrix::progression
