/*
 * Passes events on to the analytics service and tracks how its start went. `Initialize` waits for
 * consent, starts the dependency check and subscribes to adverts; a good answer to the check marks
 * the service as ready, starts the crash reports and raises `Initialized`. Custom events are sent
 * in any state, while advert revenue stops once the check has failed. The watch counts stand apart
 * from this and live only in the preferences.
 */
#include "ads/analytics/zan_analytics_bridge_controller.h"

#include "ads/analytics/event_names.h"
#include "ads/analytics/zan_crash_report_controller.h"
#include "ads/consent/zandor_consent_provider.h"
#include "ads/zan_ad.h"
#include "ads/zan_ad_controller.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "foundation/run_once.h"
#include "services/analytics.h"

namespace quendrix::ads {
namespace {

using engine::Preferences;
using services::Analytics;

constexpr const char* kAdPlatform = "applovin";
// Stored counts are found by these names, so changing one would leave the saved count behind.
constexpr const char* kInterstitialWatchCountKey = "firebaseInterstitialWatchCountKey";
constexpr const char* kRewardedWatchCountKey = "firebaseRewardedWatchCountKey";

struct Statics {
    engine::Event<> initialized;
    // Set only by a good check, whereas the status below starts out good. False can thus mean that
    // the check is still running or that it failed.
    bool isSdkAssigned = false;
    /// Taken for available until the check has answered.
    int dependencyStatus = Analytics::kDependenciesAvailable;
};

Analytics& Sdk() {
    return engine::Service<Analytics>();
}

void OnDependenciesChecked(int status) {
    auto& statics = engine::State<Statics>();
    statics.dependencyStatus = status;
    if (status != Analytics::kDependenciesAvailable) {
        engine::Log::Error("Could not resolve the analytics dependencies: " + std::to_string(status));
        return;
    }
    // The flag is set before the event is raised, so a listener that calls `DoAfterInitialized`
    // finds the service ready. The crash reports also start first, because custom keys set before
    // that are dropped.
    statics.isSdkAssigned = true;
    ZanCrashReportController::Initialize();
    statics.initialized.Raise();
}

void OnAdStarted(AdFormat format) {
    // The name is null for a banner, which therefore sends nothing.
    if (const char* name = ShowEventName(format)) {
        ZanAnalyticsBridgeController::SendCustomEvent(name);
    }
}

void SendAdRevenue(const ZanImpressionData& impression) {
    // Impressions that arrive before the check has answered still pass; only a failed check stops
    // them.
    if (engine::State<Statics>().dependencyStatus != Analytics::kDependenciesAvailable) {
        return;
    }
    // Logged directly rather than through `SendCustomEventWithParameter`, so the revenue stays a
    // number. The currency is fixed because `Revenue` is held in US dollars.
    const EventParameters parameters{{"ad_platform", kAdPlatform},
                                     {"ad_source", impression.AdNetwork},
                                     {"ad_unit_name", impression.AdUnit},
                                     {"ad_format", impression.AdFormat},
                                     {"currency", "USD"},
                                     {"value", impression.Revenue}};
    // One impression makes two events with the same parameters, so adding up both names would
    // count the revenue twice.
    Sdk().LogEvent("ad_impression", parameters);
    Sdk().LogEvent("custom_ad_impression", parameters);
}

} // namespace

void ZanAnalyticsBridgeController::Initialize() {
    // Either answer switches collection on; the answer itself is passed on as all four consents.
    ZandorConsentProvider::DoAfterConsent([](bool consented) {
        Sdk().SetCollectionEnabled(true);
        Sdk().SetConsent({consented, consented, consented, consented});
    });
    Sdk().CheckDependencies(&OnDependenciesChecked);
    ZanAdController::AdStarted().Subscribe(&OnAdStarted);
    ZanAd::ImpressionTracked().Subscribe(&SendAdRevenue);
}

bool ZanAnalyticsBridgeController::IsSdkAssigned() {
    return engine::State<Statics>().isSdkAssigned;
}

engine::Event<>& ZanAnalyticsBridgeController::Initialized() {
    return engine::State<Statics>().initialized;
}

// After a failed check the flag stays false and `Initialized` is not raised, so the callback is
// left waiting.
void ZanAnalyticsBridgeController::DoAfterInitialized(std::function<void()> callback) {
    foundation::RunOnceWhenReady(IsSdkAssigned(), Initialized(), std::move(callback));
}

void ZanAnalyticsBridgeController::SendLevelReachedEvent(int level) {
    SendCustomEvent(LevelReachedEventName(level));
}

void ZanAnalyticsBridgeController::SendCustomEvent(const std::string& name) {
    Sdk().LogEvent(name, {});
}

// The value goes out as a number here, unlike in the overload that takes a whole set.
void ZanAnalyticsBridgeController::SendCustomEventWithParameter(const std::string& name,
                                                                const std::string& parameterName, int value) {
    Sdk().LogEvent(name, {{parameterName, value}});
}

void ZanAnalyticsBridgeController::SendCustomEventWithParameter(const std::string& name,
                                                                const EventParameters& parameters) {
    EventParameters texts;
    for (const auto& [key, value] : parameters) {
        texts.Set(key, services::ToText(value));
    }
    Sdk().LogEvent(name, texts);
}

int ZanAnalyticsBridgeController::InterstitialWatchCount() {
    return Preferences::Plain().GetInt(kInterstitialWatchCountKey);
}

// Replaces the stored count. To count one more, the caller has to read the old value and add one
// itself.
void ZanAnalyticsBridgeController::SetInterstitialWatchCount(int count) {
    Preferences::Plain().SetInt(kInterstitialWatchCountKey, count);
}

int ZanAnalyticsBridgeController::RewardedWatchCount() {
    return Preferences::Plain().GetInt(kRewardedWatchCountKey);
}

void ZanAnalyticsBridgeController::SetRewardedWatchCount(int count) {
    Preferences::Plain().SetInt(kRewardedWatchCountKey, count);
}

} // namespace quendrix::ads
