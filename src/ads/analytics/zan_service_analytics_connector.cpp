/*
 * Passes advert events and impressions to the analytics collector, and holds them back while it is
 * not yet collecting. Start-up runs from TryInitializeConnector through StartService, if the
 * collector is not initialized, to StartDataCollection, which opens the gate and replays the
 * cache. OnReport and ReportImpressionTracked both go through Record, the one place that decides
 * between sending, caching and dropping, and that catches what a report throws.
 */
#include "ads/analytics/zan_service_analytics_connector.h"

#include "ads/analytics/event_names.h"
#include "engine/core/state.h"
#include "gm_client/zan_gm.h"
#include "services/analytics.h"

namespace quendrix::ads {
namespace {

using gm_client::ZanGm;
using services::AnalyticsCollector;

constexpr const char* kEnvironment = "production";
constexpr const char* kNotCategorizedPlacement = "Not_Categorized";
/// Later reports are dropped: the service may never start.
constexpr std::size_t kMaxCachedReports = 1000;

AnalyticsCollector& Collector() {
    return engine::Service<AnalyticsCollector>();
}

} // namespace

void ZanServiceAnalyticsConnector::TryInitializeConnector(std::function<void()> tried) {
    // The callback means that an attempt was made, not that it succeeded: StartDataCollection
    // catches standard exceptions, so tried runs after those failures too.
    const auto collect = [this, tried = std::move(tried)] {
        StartDataCollection();
        tried();
    };
    if (Collector().IsInitialized()) {
        collect();
    } else {
        // StartService needs the player id, so it has to wait for ZanGm.
        ZanGm::DoAfterInitialized(engine::Bind(this, [this, collect] { StartService(collect); }));
    }
}

// Calls started on success and on failure alike. A failure is logged first, whether it comes
// through the callback or as an exception.
void ZanServiceAnalyticsConnector::StartService(std::function<void()> started) {
    const auto completed = [this, started = std::move(started)](const std::optional<std::string>& failure) {
        if (failure) {
            Logger().Error("The analytics services failed to initialize: " + *failure, "Initialize");
        }
        started();
    };
    try {
        Collector().SetExternalUserId(std::to_string(ZanGm::PlayerId()));
        Collector().Initialize(kEnvironment, engine::Bind(this, completed));
    } catch (const std::exception& failure) {
        completed(failure.what());
    }
}

void ZanServiceAnalyticsConnector::StartDataCollection() {
    try {
        Collector().StartDataCollection();
    } catch (const std::exception& failure) {
        Logger().Error(ConnectorName() + " failed to initialize: " + failure.what(), "TryInitializeConnector");
        // The gate stays shut, so reports go on filling the cache up to its limit.
        return;
    }
    // Set before the replay, or Record would put each report back into the cache. The exchange
    // empties the member first, so the loop walks a deque that nothing else changes. Going through
    // Record keeps one throwing report from stopping those behind it.
    _isInitialized = true;
    for (auto& report : std::exchange(_cache, {})) {
        Record(std::move(report));
    }
}

void ZanServiceAnalyticsConnector::Record(std::function<void()> report) {
    try {
        if (_isInitialized) {
            report();
        } else if (_cache.size() < kMaxCachedReports) {
            _cache.push_back(std::move(report));
        }
    } catch (const std::exception& failure) {
        Logger().Error(std::string("Failed to send event report.\nReason: ") + failure.what());
    }
}

void ZanServiceAnalyticsConnector::OnReport(const std::string& name, const EventParameters& parameters) {
    // Name and parameters are copied into the closure, because it may run long after the caller's
    // references are gone.
    Record([name, parameters] { Collector().RecordEvent(name, parameters); });
}

void ZanServiceAnalyticsConnector::ReportAdStarted(AdFormat format) {
    if (const char* name = ShowEventName(format)) {
        Report(name);
    }
}

void ZanServiceAnalyticsConnector::ReportRewardedVideoFinished(const std::string& videoSource, AdUserResult result,
                                                               EventParameters parameters) {
    parameters.Set("Reason", videoSource);
    parameters.Set("Result", static_cast<int>(result));
    Report("RewardedVideoDetails", parameters);
}

void ZanServiceAnalyticsConnector::ReportImpressionTracked(const ZanImpressionData& impression) {
    // The revenue of one impression is scaled to a thousand: 0.002 becomes an ecpm of 2. An empty
    // placement gets the fixed name instead.
    const AnalyticsCollector::AdImpression event{
        .provider = kMediationProvider,
        .source = impression.AdNetwork,
        .ecpm = impression.Revenue * 1000,
        .placementId = impression.AdUnit,
        .placementName = impression.Placement.empty() ? kNotCategorizedPlacement : impression.Placement,
        .mediaType = impression.AdFormat,
    };
    Record([event] { Collector().RecordAdImpression(event); });
}

} // namespace quendrix::ads
