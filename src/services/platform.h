#pragma once

#include <optional>
#include <string>

namespace quendrix::services {

enum class PlatformKind { Android, IOS, Other };

/// The build that the game takes itself for. On Linux that is the Android one; a test may say otherwise.
struct Platform {
    static Platform& Current();

    PlatformKind kind = PlatformKind::Android;
    /// Major and minor part: "1.0".
    std::string applicationVersion = "1.0";
    /// A desktop has none.
    std::optional<std::string> advertisingId;
};

} // namespace quendrix::services
