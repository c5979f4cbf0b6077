#pragma once

#include <optional>

#include "navigation/popups/popup_view.h"
#include "progression/upgrades/upgrade_data.h"

namespace quendrix::ads {
class GameRewardedButtonElement;
}
namespace quendrix::progression {
class RewardedUpgradeElement;
}

namespace quendrix::screens {

struct RewardedUpgradePopupParams : navigation::PopupParams {
    explicit RewardedUpgradePopupParams(progression::UpgradeData upgradeData);

    progression::UpgradeData UpgradeData;
};

/// One step of an upgrade for a video. It closes by itself once it has shown the step.
class RewardedUpgradePopup final : public navigation::PopupView {
public:
    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const RewardedUpgradePopupParams*>(&params) != nullptr;
    }
    void Open(const navigation::PopupParamsPtr& params) override;
    /// Reports the close at once, so the next popup need not wait for this one to shrink.
    void Close() override;

private:
    void OnVideoWatched();

    engine::Ref<ads::GameRewardedButtonElement> _rewardedButton;
    engine::Ref<progression::RewardedUpgradeElement> _upgradeElement;
    /// Owns the subscription to what the popup waits for: first the video, then the bar.
    std::optional<engine::Tracked> _waiting;
};

} // namespace quendrix::screens
