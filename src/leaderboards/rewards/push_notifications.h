#pragma once

#include <map>
#include <string>

namespace quendrix::leaderboards {

/// The keys of `GameConfig::PushNotificationTemplates`.
struct PushNotificationTemplateKeys {
    static constexpr const char* Test = "Test";
    static constexpr const char* HourlyReward = "HourlyReward";
};

/// Where a notification service would call the game. The game sends no notifications, so neither hook does anything.
class GamePushNotificationController {
public:
    static void Initialize() {}
    static void OnPushNotificationOpened(const std::map<std::string, std::string>& /*additionalData*/,
                                         const std::string& /*actionId*/) {}
};

} // namespace quendrix::leaderboards
