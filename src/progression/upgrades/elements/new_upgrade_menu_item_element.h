#pragma once

#include <map>

#include "progression/upgrades/elements/upgrade_item_element.h"

namespace quendrix::ads {
class RewardedVideoButtonBehaviour;
}
namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::progression {

/// The button of one track of the new upgrade system. Its step costs coins while the player has them, else a video.
class NewUpgradeMenuItemElement final : public UpgradeItemElement {
public:
    static constexpr const char* MaxedLock = "Maxed";

    void Describe(engine::Fields& fields) override;
    void SetData(const UpgradeData& viewData) override;
    /// Names the level that the next step brings.
    std::string GetLevelString() const override;

    UpgradePaymentType CurrentUpgradePaymentType() const { return Data().UpgradePaymentType; }
    progression::UpgradeType UpgradeType() const { return Data().UpgradeType; }
    navigation::ButtonElement& UpgradeButtonElement() const { return *_buttonElement; }

    void OnButtonClicked();
    void TryUpgradeWithRewarded();
    /// Takes the step, for coins only when it is priced.
    void TryUpgrade();
    void MakeCurrentUpgradeFree();

private:
    /// What the button shows for each way of paying.
    using ContainersWrapper = std::map<UpgradePaymentType, engine::Ref<engine::Object>>;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCoinsChanged();
    void FollowVideoState() const;
    void ShowLevel();

    engine::Ref<engine::Label> _priceText;
    ContainersWrapper _containersWrapper;
    /// On an object of its own, so that only this class presses it.
    engine::Ref<ads::RewardedVideoButtonBehaviour> _rewardedVideoButton;
    engine::Ref<navigation::ButtonElement> _buttonElement;
};

} // namespace quendrix::progression
