#include "standins/sinks/analytics_sinks.h"

#include <stdexcept>

#include "standins/sinks/event_journal.h"

namespace quendrix::standins {
namespace {

using engine::Json;

constexpr const char* kAnalytics = "analytics";
constexpr const char* kCollector = "collector";

} // namespace

void AnalyticsSink::CheckDependencies(std::function<void(int status)> answer) {
    Later([this, answer] { answer(_dependencyStatus); });
}

void AnalyticsSink::SetCollectionEnabled(bool enabled) {
    Note(kAnalytics, "collectionEnabled", enabled);
}

void AnalyticsSink::SetConsent(const Consent& consent) {
    Note(kAnalytics, "consent",
         Json::Object{{"adStorage", consent.adStorage},
                      {"analyticsStorage", consent.analyticsStorage},
                      {"adUserData", consent.adUserData},
                      {"adPersonalization", consent.adPersonalization}});
}

void AnalyticsSink::LogEvent(const std::string& name, const services::EventParameters& parameters) {
    Note(kAnalytics, name, ToJson(parameters));
}

void CollectorSink::SetExternalUserId(const std::string& id) {
    Note(kCollector, "userId", id);
}

void CollectorSink::Initialize(const std::string& environment,
                               std::function<void(const std::optional<std::string>& failure)> completion) {
    Note(kCollector, "initialize", environment);
    Later([this, completion] {
        _isInitialized = !_failure;
        completion(_failure);
    });
}

void CollectorSink::StartDataCollection() {
    if (!_isInitialized) {
        throw std::logic_error("The collector has not been initialised");
    }
    Note(kCollector, "startDataCollection");
}

void CollectorSink::RecordEvent(const std::string& name, const services::EventParameters& parameters) {
    Note(kCollector, name, ToJson(parameters));
}

void CollectorSink::RecordAdImpression(const AdImpression& impression) {
    Note(kCollector, "adImpression",
         Json::Object{{"provider", impression.provider},
                      {"source", impression.source},
                      {"ecpm", impression.ecpm},
                      {"placementId", impression.placementId},
                      {"placementName", impression.placementName},
                      {"mediaType", impression.mediaType}});
}

} // namespace quendrix::standins
