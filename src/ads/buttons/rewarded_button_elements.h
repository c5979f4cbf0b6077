#pragma once

#include "ads/buttons/rewarded_video_button_behaviour.h"

namespace quendrix::engine {
class Image;
} // namespace quendrix::engine

namespace quendrix::navigation {
class ButtonElement;
} // namespace quendrix::navigation

namespace quendrix::ads {

/// The real seconds between a tap on an offer and its action, in which the button's click is heard.
inline constexpr float kOfferClickDelay = 0.3F;

/// The rewarded button on a `ButtonElement`: the template `adverts/rewarded_button`.
class GameRewardedButtonElement : public RewardedVideoButtonBehaviour {
public:
    navigation::ButtonElement& ButtonElement() const { return *_buttonElement; }

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void InternalEnable(bool isActive) override;

private:
    engine::Ref<navigation::ButtonElement> _buttonElement;
};

/// Shows its countdown as an image that empties: the template `adverts/rewarded_countdown_button`.
class RewardedButtonWithFillElement : public GameRewardedButtonElement {
public:
    static engine::Event<>& CountDownFinished();
    /// Any of these buttons became clickable, or ceased to be.
    static engine::Event<RewardedButtonWithFillElement&, bool>& Toggled();

    void Describe(engine::Fields& fields) override;
    bool IsCountdownEnabled() const { return CountDownEnabled(); }

protected:
    void OnEnable() override;
    void OnCountDownFinished() override;
    void InternalEnable(bool isActive) override;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::Image> _countDownFillImage;
};

/// Clickable for as long as the device is on a network, whatever the adverts say; it has no countdown.
class NetworkNotifierRewardedVideoButton : public RewardedVideoButtonBehaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateConnectionStateIcon();
};

} // namespace quendrix::ads
