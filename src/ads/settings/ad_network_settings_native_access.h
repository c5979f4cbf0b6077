#pragma once

#include <string>
#include <vector>

namespace quendrix::ads {

/// The bridge to `services::AudienceNetwork`. A failure is logged and goes no further.
class AdNetworkSettingsNativeAccess {
public:
    static void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions);
    static void SetDataProcessingOptions(const std::vector<std::string>& dataProcessingOptions, int country, int state);
    /// Only iOS has this setting.
    static void SetAdvertiserTrackingEnabled(bool value);
};

} // namespace quendrix::ads
