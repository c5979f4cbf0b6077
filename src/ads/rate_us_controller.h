#pragma once

#include <string>

#include "foundation/singletons/singleton.h"
#include "gm_client/settings/remote_variable.h"

namespace quendrix::ads {

/// Asks the player to rate the game in the store. When to ask is the caller's decision.
class RateUsController : public foundation::Singleton<RateUsController> {
public:
    /// Hands the prompt its texts and its address.
    void Initialize();
    /// Shows the prompt if the network answers a ping.
    void Show();

    static std::string StoreUrl();
    /// Where the rate button leads; empty on a platform without a store.
    static std::string GetStoreUrl();

    /// After the first prompt, every this many levels bring another.
    int RateUsTotalPlayCount() const { return _rateUsTotalPlayCount; }
    /// The levels completed since the first prompt.
    static int RateUsTotalTrialCount();
    static void SetRateUsTotalTrialCount(int count);

    float RateUsProbability() const { return _rateUsProbability; }
    int RateUsRewardSubscriptionDuration() const { return _rateUsRewardSubscriptionDuration; }

private:
    gm_client::RemoteFloat _rateUsProbability{"rateUsProbability", 0.1F};
    gm_client::RemoteInt _rateUsRewardSubscriptionDuration{"rateUsRewardSubscriptionDuration", 3};
    gm_client::RemoteInt _rateUsTotalPlayCount{"rateUsTotalPlayCount", 5};
};

} // namespace quendrix::ads
