#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/platform.h"

namespace quendrix::engine {
class Fields;
} // namespace quendrix::engine

namespace quendrix::ads {

enum class ZandorAdPlatform { IOS = 0, Android = 1 };

struct ZandorAdPlatformUtility {
    /// None for a platform that has no adverts.
    static std::optional<ZandorAdPlatform> TryGetRuntimePlatform(services::PlatformKind runtimePlatform);
};

/// The ad unit ids of one application on one platform.
struct AdUnit {
    std::string BannerId;
    std::string InterstitialId;
    std::string RewardedId;
};

struct ZandorAdPlatformSettings : AdUnit {
    void Describe(engine::Fields& fields);

    ZandorAdPlatform Platform = ZandorAdPlatform::IOS;
};

struct ZandorAdApplicationSettings {
    void Describe(engine::Fields& fields);
    /// The first entry of that platform, or null.
    const ZandorAdPlatformSettings* TryGetPlatformSettings(ZandorAdPlatform platform) const;

    std::string ApplicationId;
    std::vector<ZandorAdPlatformSettings> Platforms;
};

struct ConsentConfig {
    void Describe(engine::Fields& fields);

    bool AutoOpenPopup = true;
    std::vector<std::string> Locations;
    /// Consent is taken as given where no form is required. Without it, adverts may never start.
    bool AutoConsent = false;
};

struct NetworkConfig {
    void Describe(engine::Fields& fields);

    std::string MediationSdkKey;
    std::string AdNetworkAppIdIOS;
    std::string AdNetworkAppIdAndroid;
};

struct ZandorAdBannerSettings {
    void Describe(engine::Fields& fields);

    bool DisableBannerInitialization = false;
};

struct ZandorAdInterstitialSettings {
    void Describe(engine::Fields& fields);

    bool DisableAutoLoad = false;
};

struct ZandorAdRewardedVideoSettings {
    void Describe(engine::Fields& fields);

    bool ExtendNextInterstitialDateByRewardedDuration = false;
};

/// The asset that configures adverts. The game reads its applications, the two `AutoConsent` switches and the banner's
/// and the rewarded video's switch; the rest is kept for whoever packages a build.
struct ZandorAdSettings {
    static std::vector<std::string> GDPRLocations();
    static std::vector<std::string> CCPALocations() { return {"California"}; }
    static ZandorAdSettings CreateDefault() { return {}; }

    void Describe(engine::Fields& fields);
    /// The first entry with exactly that id, or null.
    const ZandorAdApplicationSettings* TryGetApplicationSettings(std::string_view applicationId) const;

    std::vector<ZandorAdApplicationSettings> Applications;
    ConsentConfig GDPR{.Locations = GDPRLocations()};
    ConsentConfig CCPA{.Locations = CCPALocations()};
    ads::NetworkConfig NetworkConfig;
    ZandorAdBannerSettings BannerSettings;
    ZandorAdRewardedVideoSettings RewardedVideoSettings;
    ZandorAdInterstitialSettings InterstitialSettings;
};

struct ZandorAdSettingsUtility {
    static constexpr const char* Path = "ZandorAdSettings";

    /// Read once. Throws when there is no such asset.
    static const ZandorAdSettings& GetSettings();
};

} // namespace quendrix::ads
