/*
 * Turns advert and purchase moments into collector events and keeps early ones until collection
 * has begun. The overrides are private, so other code reaches them through
 * ZanAnalyticsConnectorBase.
 */
#pragma once

#include <deque>

#include "ads/analytics/zan_analytics_connector_base.h"

namespace quendrix::ads {

/// The connector to `services::AnalyticsCollector`. Reports wait, in order, until that collects data.
class ZanServiceAnalyticsConnector final : public ZanAnalyticsConnectorBase {
private:
    // Also the name that opens the log message when data collection fails to start.
    std::string ConnectorName() const override { return "Analytics Collector"; }
    void TryInitializeConnector(std::function<void()> tried) override;
    void OnReport(const std::string& name, const EventParameters& parameters) override;

    void ReportPurchaseItemStarted() override { Report("PaymentInit"); }
    void ReportInterstitialAttempted() override { Report("InterstitialAttempt"); }
    void ReportAdStarted(AdFormat format) override;
    void ReportAdRequestResult(AdFormat /*format*/, AdNetworkResult /*result*/) override { Report("BannerWatched"); }
    void ReportRewardedVideoFinished(const std::string& videoSource, AdUserResult result,
                                     EventParameters parameters) override;
    void ReportImpressionTracked(const ZanImpressionData& impression) override;

    void StartService(std::function<void()> started);
    void StartDataCollection();
    // Runs the report at once if collection has started, and otherwise caches it. Whatever the
    // closure uses must be held by value.
    void Record(std::function<void()> report);

    // Filled only while _isInitialized is false, and emptied in one go when it turns true.
    std::deque<std::function<void()>> _cache;
    bool _isInitialized = false;
};

} // namespace quendrix::ads
