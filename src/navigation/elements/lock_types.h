#pragma once

namespace quendrix::navigation {

/// The `Locker` keys that several classes share.
struct LockTypes {
    static constexpr const char* ActivationAnimation = "ActivationAnimation";
    static constexpr const char* CustomizationCondition = "CustomizationCondition";
    static constexpr const char* HourlyReward = "HourlyReward";
    static constexpr const char* InternetConnection = "InternetConnection";
    static constexpr const char* UpgradeCondition = "UpgradeCondition";
    static constexpr const char* Active = "Active";
    static constexpr const char* Countdown = "Countdown";
    static constexpr const char* FocusState = "FocusState";
    static constexpr const char* LiveTuneRunning = "LiveTuneRunning";
    static constexpr const char* OverlayOpen = "OverlayOpen";
    static constexpr const char* PopupOpen = "PopupOpen";
    static constexpr const char* PauseState = "PauseState";
    static constexpr const char* RewardedWatchableState = "RewardedWatchableState";
    static constexpr const char* WatchingRewardedVideo = "WatchingRewardedVideo";
    static constexpr const char* WatchingInterstitial = "WatchingInterstitial";
};

} // namespace quendrix::navigation
