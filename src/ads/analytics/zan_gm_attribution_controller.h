#pragma once

#include <string>

#include "ads/ad_types.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "services/attribution.h"

namespace quendrix::ads {

/// The bridge to `services::Attribution`, which tells what brought the player here and is told what the player is
/// worth.
class ZanGMAttributionController final : public foundation::utility::SingletonBehaviour<ZanGMAttributionController>,
                                         public services::Attribution::Listener {
public:
    void Describe(engine::Fields& fields) override;

    static void Report(const std::string& eventName, const EventTexts& eventValues = {});
    static void SendLevelReachedEvent(int levelReached);

    /// The conversion data has arrived; the flag tells whether it held a status.
    engine::Event<bool>& DeeplinkCheckCompleted() { return _deeplinkCheckCompleted; }
    bool IsDeeplinkCheckCompleted() const { return _isDeeplinkCheckCompleted; }
    /// True until the install is known to be organic.
    bool IsDeeplinkSession() const { return _afStatus != "Organic"; }

    /// The platform is showing its tracking prompt. Later reports of the decision repeat these facts.
    void OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) override;

private:
    struct TrackingPrompt {
        bool atStart = false;
        bool isInitial = false;
        int count = 0;
    };

    void OnAwake() override {}
    void OnStart() override;
    void StartSdk();
    void SetAttribution(std::string afStatus);
    void ReportAuthorizationEvent(std::string decision);

    std::string _devToken;
    std::string _afStatus;
    bool _isDeeplinkCheckCompleted = false;
    TrackingPrompt _trackingPrompt;
    engine::Event<bool> _deeplinkCheckCompleted;
};

} // namespace quendrix::ads
