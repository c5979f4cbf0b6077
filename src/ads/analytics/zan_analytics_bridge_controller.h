#pragma once

#include <functional>
#include <string>

#include "ads/ad_types.h"
#include "engine/core/event.h"

namespace quendrix::ads {

/// The bridge to `services::Analytics`. Events are handed over whether or not it has finished starting.
class ZanAnalyticsBridgeController {
public:
    /// Passes on the player's consent, reports adverts from now on, and starts the crash reports.
    static void Initialize();
    /// The service has found all that it needs to run.
    static bool IsSdkAssigned();
    static engine::Event<>& Initialized();
    static void DoAfterInitialized(std::function<void()> callback);

    static void SendLevelReachedEvent(int level);
    static void SendCustomEvent(const std::string& name);
    static void SendCustomEventWithParameter(const std::string& name, const std::string& parameterName, int value);
    /// Every value travels as text.
    static void SendCustomEventWithParameter(const std::string& name, const EventParameters& parameters);

    static int InterstitialWatchCount();
    static void SetInterstitialWatchCount(int count);
    static int RewardedWatchCount();
    static void SetRewardedWatchCount(int count);
};

} // namespace quendrix::ads
