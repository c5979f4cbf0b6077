/*
 * Passes privacy settings to the audience network's service, and turns its exceptions into log
 * lines. Both SetDataProcessingOptions overloads meet in SetOptions, and each call to the network
 * goes through Attempt.
 */
#include "ads/settings/ad_network_settings_native_access.h"

#include <functional>

#include "engine/core/log.h"
#include "engine/core/state.h"
#include "services/mediation.h"
#include "services/platform.h"

namespace quendrix::ads {
namespace {

using services::AudienceNetwork;

// The service is looked up inside the try, so a failure there is logged as well. The caller gets
// no sign of a failure, and an exception not derived from std::exception still passes through.
void Attempt(const std::string& operation, const std::function<void(AudienceNetwork&)>& call) {
    try {
        call(engine::Service<AudienceNetwork>());
    } catch (const std::exception& failure) {
        engine::Log::Info(operation + " Exception: " + failure.what());
    }
}

void SetOptions(const std::vector<std::string>& options, std::optional<AudienceNetwork::Location> location) {
    Attempt("SetDataProcessingOptions",
            [&](AudienceNetwork& network) { network.SetDataProcessingOptions(options, location); });
}

} // namespace

void AdNetworkSettingsNativeAccess::SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions) {
    SetOptions(dataProcessingOptions, std::nullopt);
}

void AdNetworkSettingsNativeAccess::SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions,
                                                             int country, int state) {
    // A country and state of 0 still count as a location, unlike the overload above, which sends
    // none.
    SetOptions(dataProcessingOptions, AudienceNetwork::Location{country, state});
}

void AdNetworkSettingsNativeAccess::SetAdvertiserTrackingEnabled(bool value) {
    // Elsewhere the call ends with a log line and the network is not touched.
    if (services::Platform::Current().kind != services::PlatformKind::IOS) {
        engine::Log::Info("This method only works on real iOS device.");
        return;
    }
    Attempt("SetAdvertiserTrackingEnabled",
            [value](AudienceNetwork& network) { network.SetAdvertiserTrackingEnabled(value); });
}

} // namespace quendrix::ads
