#pragma once

#include <optional>
#include <string>

namespace quendrix::engine {
class Fields;
class JsonMembers;
} // namespace quendrix::engine

namespace quendrix::gm_client {

/// The switches that the scene gives the boot component.
struct GameSettings {
    void Describe(engine::Fields& fields);

    /// On iOS.
    std::string AppStoreId;
    bool PersistentProgressEnabled = false;
    bool SubscriptionEnabled = false;
    bool LegacyMarketingEnabled = false;
    bool RemotePlayerDataEnabled = false;
    bool InitializeAutomatically = true;
};

/// The switches that the client runs with: first the scene's, then merged with the server's "gameSettings".
struct ZanGmGameSettings {
    /// Takes the texts that the server names, its minimum version unless that is zero, and all its switches, so one
    /// that it leaves out is off. `PersistentProgressEnabled` stays.
    void CopyFrom(const ZanGmGameSettings& server);
    void DescribeJson(engine::JsonMembers& members);

    std::optional<std::string> adjustFirstOpenEvent;
    std::optional<std::string> adjustFirstLevelCompletedEvent;
    std::optional<std::string> adjustInterstitialAttemptEvent;
    std::optional<std::string> adjustInterstitialShowEvent;
    std::optional<std::string> adjustRewardedShowEvent;
    std::optional<std::string> adjustPaymentInitEvent;
    std::optional<std::string> adjustGiftEvent;
    float minClientVersion = 0;
    std::optional<std::string> appStoreId;
    bool trackProgress = false;
    bool pushEnabled = false;
    bool liveTuneEnabled = false;
    bool subscriptionEnabled = false;
    bool leaderboardEnabled = false;
    bool legacyMarketingEnabled = false;
    bool remotePlayerDataEnabled = false;
    std::optional<std::string> supportLink;
    std::optional<std::string> assetBundleBaseUrl;
    bool PersistentProgressEnabled = false;
};

} // namespace quendrix::gm_client
