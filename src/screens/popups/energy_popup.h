#pragma once

#include "navigation/popups/popup_view.h"

namespace quendrix::engine {
class Label;
}

namespace quendrix::ads {
class RewardedVideoButtonBehaviour;
}

namespace quendrix::screens {

struct EnergyPopupParams : navigation::PopupParams {
    EnergyPopupParams(int currentEnergy, int maxEnergy, int rewardedEnergyAmount);

    int CurrentEnergy;
    int MaxEnergy;
    int RewardedEnergyAmount;
};

/// Tells when the next energy comes, and offers some for a video.
class EnergyPopup final : public navigation::PopupView {
public:
    /// Both tell whether the video was watched to its end. The second is raised once, however the popup closes.
    static engine::Event<bool>& RewardedAdWatchedForEnergy();
    static engine::Event<bool>& EnergyPopupClosed();

    void Describe(engine::Fields& fields) override;
    bool Accepts(const navigation::ContentParams& params) const override {
        return dynamic_cast<const EnergyPopupParams*>(&params) != nullptr;
    }
    void Open(const navigation::PopupParamsPtr& params) override;
    void Close() override;

private:
    void OnUpdate() override;
    void OnVideoFinished(bool watched);

    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _remainingTimeText;
    engine::Ref<engine::Label> _rewardedEnergyAmountText;
    engine::Ref<ads::RewardedVideoButtonBehaviour> _rewardedButton;
    engine::Token _videoFinished = engine::Token::None;
    bool _rewardedWatched = false;
};

} // namespace quendrix::screens
