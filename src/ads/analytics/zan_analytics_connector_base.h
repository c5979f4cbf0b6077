#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/ad_types.h"
#include "engine/core/ref.h"
#include "foundation/zan_log.h"

namespace quendrix::ads {

/// Forwards the first launch, purchases and adverts to one analytics service. The service's failures are only logged.
class ZanAnalyticsConnectorBase : public engine::Tracked {
public:
    /// Starts the service, and listens once that has been tried, whatever came of it.
    void Initialize();
    void Dispose() { _listener.reset(); }
    void Report(const std::string& name, const EventParameters& parameters = {});

protected:
    virtual std::string ConnectorName() const = 0;
    /// Calls `tried` now or later, unless it throws.
    virtual void TryInitializeConnector(std::function<void()> tried) = 0;
    virtual void OnReport(const std::string& name, const EventParameters& parameters) = 0;

    virtual void ReportPurchaseItemStarted() = 0;
    virtual void ReportInterstitialAttempted() = 0;
    virtual void ReportAdStarted(AdFormat format) = 0;
    /// Only for a banner that has loaded.
    virtual void ReportAdRequestResult(AdFormat format, AdNetworkResult result) = 0;
    /// Only for a video that had a reason.
    virtual void ReportRewardedVideoFinished(const std::string& videoSource, AdUserResult result,
                                             EventParameters parameters) = 0;
    virtual void ReportImpressionTracked(const ZanImpressionData& impression) = 0;

    const foundation::ZanLog& Logger() const { return _logger; }

private:
    void Listen();
    void OnImpressionTracked(const ZanImpressionData& impression);

    foundation::ZanLog _logger{"ZanAnalyticsConnectorBase", foundation::DebugLevels::Debug};
    /// Owns the subscriptions.
    std::optional<engine::Tracked> _listener;
};

} // namespace quendrix::ads
