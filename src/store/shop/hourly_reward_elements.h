#pragma once

#include "engine/scene/component.h"
#include "navigation/badges/notification_element.h"

namespace quendrix::engine {
class Label;
}

namespace quendrix::navigation {
class ButtonElement;
}

namespace quendrix::ads {
class RewardedVideoButtonBehaviour;
enum class RewardedVideoResult;
} // namespace quendrix::ads

namespace quendrix::store {

/// Free coins once every cool-down; while it lasts, the same coins for a video, a few times a day.
class HourlyRewardElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetLayout();
    /// Pays, and starts the cool-down again.
    void GiveReward(bool isAdReward);
    void OnRewardClaimed() { GiveReward(false); }
    void OnRewardedVideoFinished(ads::RewardedVideoResult result);
    void OnRewardActiveStatusChanged(bool /*active*/) { SetLayout(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static int RewardAmount();

    engine::Ref<navigation::ButtonElement> _claimButton;
    engine::Ref<navigation::ButtonElement> _adButton;
    engine::Ref<ads::RewardedVideoButtonBehaviour> _adRewardedButton;
    engine::Ref<engine::Object> _remainingTimeObject;
    engine::Ref<engine::Object> _rewardTextContainer;
    engine::Ref<engine::Label> _rewardText;
    engine::Vec2 _currencyElementAdPosition;
    engine::Vec2 _currencyElementClaimPosition;
    engine::Vec2 _currencyElementWithoutButtonPosition;
};

/// The time until the hourly reward can be claimed again.
class HourlyRewardRemainingTimeElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnUpdate() override;

    engine::Ref<engine::Label> _remainingTimeText;
};

/// Lights the shop's button while the hourly reward can be claimed.
class PremiumShopNotificationElement final : public navigation::NotificationElement {
protected:
    bool CheckCondition() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

} // namespace quendrix::store
