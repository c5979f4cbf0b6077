#pragma once

#include <exception>
#include <string>

namespace quendrix::ads {

/// The bridge to `services::CrashReporter`, which it tells of the player's id, every line of the log, and the last few
/// screens. It does nothing until `Initialize`.
class ZanCrashReportController {
public:
    static constexpr std::size_t MaxNavigationScreens = 5;

    static void Initialize();
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void LogException(const std::exception& exception);
};

} // namespace quendrix::ads
