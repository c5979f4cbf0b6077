/*
 * Links one analytics service to the game's purchases and adverts. `Initialize` lets the derived
 * class start its service and hands it `Listen` as the callback; `Listen` subscribes, and what it
 * hears goes to the derived class's own report methods, in some cases after a filter. Events sent
 * by name take a separate way, through `Report` to `OnReport`.
 */
#include "ads/analytics/zan_analytics_connector_base.h"

#include "ads/zan_ad.h"
#include "ads/zan_ad_controller.h"
#include "store/purchases/zan_gm_purchase_controller.h"

namespace quendrix::ads {

void ZanAnalyticsConnectorBase::Initialize() {
    try {
        // If this throws before calling back, `Listen` does not run and the connector hears
        // nothing by itself, though `Report` can still be called.
        TryInitializeConnector(engine::Bind(this, &ZanAnalyticsConnectorBase::Listen));
    } catch (const std::exception& failure) {
        _logger.Error("Failed to initialize " + ConnectorName() + " connector, reason: " + failure.what());
    }
}

void ZanAnalyticsConnectorBase::Listen() {
    // `emplace` destroys a former listener first, so a second call does not double the
    // subscriptions.
    engine::Tracked* owner = &_listener.emplace();
    store::ZanGMPurchaseController::PurchaseItemStarted().Subscribe(owner, [this] { ReportPurchaseItemStarted(); });
    ZanAdController::InterstitialStartAttempted().Subscribe(owner, [this] { ReportInterstitialAttempted(); });
    ZanAdController::AdStarted().Subscribe(owner, [this](AdFormat format) { ReportAdStarted(format); });
    ZanAdController::AdRequestResult().Subscribe(owner, [this](AdFormat format, AdNetworkResult result) {
        if (format == AdFormat::Banner && result == AdNetworkResult::Fill) {
            ReportAdRequestResult(format, result);
        }
    });
    ZanAdController::RewardedVideoFinished().Subscribe(
        owner, [this](const std::string& source, AdUserResult result, const EventParameters& parameters) {
            if (!source.empty()) {
                ReportRewardedVideoFinished(source, result, parameters);
            }
        });
    ZanAd::ImpressionTracked().Subscribe(
        owner, [this](const ZanImpressionData& impression) { OnImpressionTracked(impression); });
}

void ZanAnalyticsConnectorBase::OnImpressionTracked(const ZanImpressionData& impression) {
    // The revenue is not looked at, so an impression worth 0 is still reported.
    if (impression.AdUnit.empty() || impression.Currency.empty()) {
        _logger.Error("ImpressionData is invalid.", "OnImpressionTrackedEvent");
    } else {
        ReportImpressionTracked(impression);
    }
}

void ZanAnalyticsConnectorBase::Report(const std::string& name, const EventParameters& parameters) {
    // Caught here so that one failing service does not keep a caller from going on to the next
    // connector.
    try {
        OnReport(name, parameters);
    } catch (const std::exception& failure) {
        const std::string kind = parameters.empty() ? "event" : "custom event";
        _logger.Error("Failed to send " + kind + " report.\nReason: " + failure.what());
    }
}

} // namespace quendrix::ads
