#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ads/ad_types.h"
#include "engine/scene/component.h"
#include "navigation/animations/pulse_animation_behaviour.h"
#include "navigation/elements/locker.h"

namespace quendrix::ads {

/// Makes the button on its object offer a reward for a video. Its screen subscribes to `VideoFinished` and pays.
///
/// Every reason not to take a press is a key of one lock, and each switching on starts afresh. An offer may lapse
/// after a countdown, which stands still while any key is held.
class RewardedVideoButtonBehaviour : public engine::Component, public navigation::IRewardedButton {
public:
    using ClickHandler = std::function<void()>;

    void Describe(engine::Fields& fields) override;

    /// Raised on every press, before the video is asked for.
    engine::Event<>& OnButtonClick() { return _onButtonClick; }
    /// Raised once for each video that was asked for, a physics step after its end.
    engine::Event<RewardedVideoResult>& VideoFinished() { return _videoFinished; }
    engine::Event<bool>& StateChanged() final { return _stateChanged; }

    bool IsClickable() const final { return _isClickable; }
    /// The countdown was withheld at the last switching on, because the rating prompt is due.
    bool InRateUsState() const { return _inRateUsState; }
    /// Presses the button, clickable or not.
    virtual void OnClicked();

    /// What the reports say the video was for.
    const std::string& RewardedReason() const { return _rewardedVideoSource; }
    virtual void SetRewardedReason(std::string newReason) { _rewardedVideoSource = std::move(newReason); }

    /// The keys that hold the button disabled, and those that hold its container hidden.
    navigation::Locker& LockerEnable() { return _lockerEnable; }
    navigation::Locker& LockerActive() { return _lockerActive; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Releases or takes a key of `LockerEnable`.
    virtual void ToggleCollectWithAdContainer(bool isActive, const std::string& hash);
    /// Releases or takes a key of `LockerActive`.
    virtual void SetActive(bool isActive, const std::string& hash) { _lockerActive.Lock(!isActive, hash); }
    virtual void InternalActive(bool isActive);
    virtual void InternalEnable(bool isActive);
    virtual void OnCountDownFinished();
    virtual engine::Routine CountDown();

    /// Asks for the video, or says that there is no connection.
    void DefaultClickHandler();
    const ClickHandler& OnClickHandler() const { return _onClickHandler; }
    void SetOnClickHandler(ClickHandler handler) { _onClickHandler = std::move(handler); }

    bool CountDownEnabled() const { return _countdownEnabled; }
    float RemainingTime() const { return _remainingTime; }
    /// From 1 down to 0; -1 without a countdown.
    float RemainingPercentage() const;
    bool IsPaused() const { return !_isClickable; }
    engine::Ref<engine::Object> NoInternetIcon() const { return _noInternetIcon; }

private:
    std::string CountDownKey() const { return "rewardedCountdown" + std::to_string(Id()); }
    bool IsRateUsDue() const;
    void ListenForInterruptions();
    void ListenForWatchability(bool listen);
    void OfferAgain();
    template <class... Args>
    void HoldUntil(engine::Event<Args...>& released, const char* key);

    void OnRewardedVideoFinished(AdFormat format, AdUserResult result);
    void OnWatchableStateChanged(bool watchable);

    bool _countdownEnabled = false;
    /// The remote setting that holds the countdown's length, and the seconds without one.
    std::string _remoteKey;
    float _defaultValue = 0;
    bool _shouldRateUsBlockCountdown = false;
    std::string _rewardedVideoSource;
    bool _isReusable = false;
    std::vector<engine::Ref<engine::Object>> _blackenImages;
    engine::Ref<engine::Object> _noInternetIcon;
    engine::Ref<engine::Object> _container;

    ClickHandler _onClickHandler;
    bool _isClickable = true;
    bool _inRateUsState = false;
    float _initialTime = 0;
    float _remainingTime = 0;
    navigation::Locker _lockerEnable;
    navigation::Locker _lockerActive;
    /// Owns the subscriptions that pause the countdown, while the button is switched on.
    std::optional<engine::Tracked> _interruptions;

    engine::Event<> _onButtonClick;
    engine::Event<RewardedVideoResult> _videoFinished;
    engine::Event<bool> _stateChanged;
};

} // namespace quendrix::ads
