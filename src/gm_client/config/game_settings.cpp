#include "gm_client/config/game_settings.h"

#include "engine/assets/fields.h"
#include "engine/json/serializer.h"

namespace quendrix::gm_client {
namespace {

using Settings = ZanGmGameSettings;

constexpr std::pair<const char*, std::optional<std::string> Settings::*> kTexts[] = {
    {"adjustFirstOpenEvent", &Settings::adjustFirstOpenEvent},
    {"adjustFirstLevelCompletedEvent", &Settings::adjustFirstLevelCompletedEvent},
    {"adjustInterstitialAttemptEvent", &Settings::adjustInterstitialAttemptEvent},
    {"adjustInterstitialShowEvent", &Settings::adjustInterstitialShowEvent},
    {"adjustRewardedShowEvent", &Settings::adjustRewardedShowEvent},
    {"adjustPaymentInitEvent", &Settings::adjustPaymentInitEvent},
    {"adjustGiftEvent", &Settings::adjustGiftEvent},
    {"appStoreId", &Settings::appStoreId},
    {"supportLink", &Settings::supportLink},
    {"assetBundleBaseUrl", &Settings::assetBundleBaseUrl},
};

constexpr std::pair<const char*, bool Settings::*> kSwitches[] = {
    {"trackProgress", &Settings::trackProgress},
    {"pushEnabled", &Settings::pushEnabled},
    {"liveTuneEnabled", &Settings::liveTuneEnabled},
    {"subscriptionEnabled", &Settings::subscriptionEnabled},
    {"leaderboardEnabled", &Settings::leaderboardEnabled},
    {"legacyMarketingEnabled", &Settings::legacyMarketingEnabled},
    {"remotePlayerDataEnabled", &Settings::remotePlayerDataEnabled},
};

} // namespace

void GameSettings::Describe(engine::Fields& fields) {
    fields.Optional("appStoreId", AppStoreId);
    fields.Optional("persistentProgressEnabled", PersistentProgressEnabled);
    fields.Optional("subscriptionEnabled", SubscriptionEnabled);
    fields.Optional("legacyMarketingEnabled", LegacyMarketingEnabled);
    fields.Optional("remotePlayerDataEnabled", RemotePlayerDataEnabled);
    fields.Optional("initializeAutomatically", InitializeAutomatically);
}

void ZanGmGameSettings::CopyFrom(const ZanGmGameSettings& server) {
    for (const auto& [name, text] : kTexts) {
        if (server.*text) {
            this->*text = server.*text;
        }
    }
    if (server.minClientVersion != 0) {
        minClientVersion = server.minClientVersion;
    }
    for (const auto& [name, flag] : kSwitches) {
        this->*flag = server.*flag;
    }
}

void ZanGmGameSettings::DescribeJson(engine::JsonMembers& members) {
    for (const auto& [name, text] : kTexts) {
        members.Add(name, this->*text);
    }
    members.Add("minClientVersion", minClientVersion);
    for (const auto& [name, flag] : kSwitches) {
        members.Add(name, this->*flag);
    }
}

} // namespace quendrix::gm_client
