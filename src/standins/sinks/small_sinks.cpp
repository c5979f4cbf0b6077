#include "standins/sinks/small_sinks.h"

#include "standins/sinks/event_journal.h"

namespace quendrix::standins {
namespace {

using engine::Json;

constexpr const char* kCrash = "crash";
constexpr const char* kSocial = "social";
constexpr const char* kAudience = "audience";

} // namespace

void CrashSink::SetUncaughtExceptionsFatal(bool fatal) {
    Note(kCrash, "uncaughtExceptionsFatal", fatal);
}

void CrashSink::SetUserId(const std::string& id) {
    Note(kCrash, "userId", id);
}

void CrashSink::SetCustomKey(const std::string& key, const std::string& value) {
    Note(kCrash, key, value);
}

void CrashSink::Log(std::string_view line) {
    Note(kCrash, "log", line);
}

void CrashSink::RecordException(const std::exception& exception) {
    Note(kCrash, "exception", exception.what());
}

void SocialSink::Initialize(std::function<void()> completion, std::function<void(bool isGameShown)> /*onGameShown*/) {
    Later([this, completion] {
        _isInitialized = _initializes;
        completion();
    });
}

void SocialSink::SetDataProcessingOptions(const std::vector<std::string>& options) {
    Note(kSocial, "dataProcessingOptions", Json::Array(options.begin(), options.end()));
}

void SocialSink::SetAdvertiserTrackingEnabled(bool enabled) {
    Note(kSocial, "advertiserTracking", enabled);
}

void SocialSink::ActivateApp() {
    Note(kSocial, "activateApp");
}

void AudienceNetworkSink::SetDataProcessingOptions(const std::vector<std::string>& options,
                                                   const std::optional<Location>& location) {
    Json data = Json::Object{{"options", Json::Array(options.begin(), options.end())}};
    if (location) {
        data.Set("country", location->country);
        data.Set("state", location->state);
    }
    Note(kAudience, "dataProcessingOptions", std::move(data));
}

void AudienceNetworkSink::SetAdvertiserTrackingEnabled(bool enabled) {
    Note(kAudience, "advertiserTracking", enabled);
}

} // namespace quendrix::standins
