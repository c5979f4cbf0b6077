/*
 * Lists the stored fields of the advert settings for the engine and looks entries up in them. Each
 * `Describe` pairs keys with members, marked required or optional, and the one of
 * `ZandorAdSettings` gathers the nested parts. A reader takes the settings from `GetSettings`,
 * picks an application by id, maps the running platform with `TryGetRuntimePlatform` and then
 * picks that platform's ad units. These lookups report a miss as null or none, while a missing
 * asset is an exception.
 */
#include "ads/settings/zandor_ad_settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace quendrix::ads {

std::optional<ZandorAdPlatform> ZandorAdPlatformUtility::TryGetRuntimePlatform(services::PlatformKind runtimePlatform) {
    switch (runtimePlatform) {
        case services::PlatformKind::IOS: return ZandorAdPlatform::IOS;
        case services::PlatformKind::Android: return ZandorAdPlatform::Android;
        default: return std::nullopt;
    }
}

// The three ids belong to the `AdUnit` base, so a reader can copy them out without the platform.
void ZandorAdPlatformSettings::Describe(engine::Fields& fields) {
    fields.Required("platform", Platform);
    fields.Required("bannerId", BannerId);
    fields.Required("interstitialId", InterstitialId);
    fields.Required("rewardedId", RewardedId);
}

void ZandorAdApplicationSettings::Describe(engine::Fields& fields) {
    fields.Required("applicationId", ApplicationId);
    fields.Optional("platforms", Platforms);
}

const ZandorAdPlatformSettings* ZandorAdApplicationSettings::TryGetPlatformSettings(ZandorAdPlatform platform) const {
    // The result points into `Platforms` and holds only until that vector changes. With entries
    // for Android, IOS and Android again, a search for Android gives the first, and the third is
    // never reached.
    const auto found = std::ranges::find(Platforms, platform, &ZandorAdPlatformSettings::Platform);
    return found != Platforms.end() ? &*found : nullptr;
}

void ConsentConfig::Describe(engine::Fields& fields) {
    fields.Optional("autoOpenPopup", AutoOpenPopup);
    fields.Optional("locations", Locations);
    fields.Optional("autoConsent", AutoConsent);
}

void NetworkConfig::Describe(engine::Fields& fields) {
    fields.Optional("mediationSdkKey", MediationSdkKey);
    fields.Optional("adNetworkAppIdIOS", AdNetworkAppIdIOS);
    fields.Optional("adNetworkAppIdAndroid", AdNetworkAppIdAndroid);
}

void ZandorAdBannerSettings::Describe(engine::Fields& fields) {
    fields.Optional("disableBannerInitialization", DisableBannerInitialization);
}

void ZandorAdInterstitialSettings::Describe(engine::Fields& fields) {
    fields.Optional("disableAutoLoad", DisableAutoLoad);
}

void ZandorAdRewardedVideoSettings::Describe(engine::Fields& fields) {
    fields.Optional("extendNextInterstitialDateByRewardedDuration", ExtendNextInterstitialDateByRewardedDuration);
}

// Two-letter country codes, the initial `GDPR.Locations` of a new `ZandorAdSettings`.
// `CCPALocations` holds a state's name instead, so the two lists need different kinds of value to
// compare with.
std::vector<std::string> ZandorAdSettings::GDPRLocations() {
    return {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
            "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};
}

void ZandorAdSettings::Describe(engine::Fields& fields) {
    fields.Optional("applications", Applications);
    fields.Optional("gdpr", GDPR);
    fields.Optional("ccpa", CCPA);
    fields.Optional("networkConfig", NetworkConfig);
    fields.Optional("bannerSettings", BannerSettings);
    fields.Optional("rewardedVideoSettings", RewardedVideoSettings);
    fields.Optional("interstitialSettings", InterstitialSettings);
}

const ZandorAdApplicationSettings* ZandorAdSettings::TryGetApplicationSettings(std::string_view applicationId) const {
    const auto found = std::ranges::find(Applications, applicationId, &ZandorAdApplicationSettings::ApplicationId);
    return found != Applications.end() ? &*found : nullptr;
}

const ZandorAdSettings& ZandorAdSettingsUtility::GetSettings() {
    // `Exists` takes the name with its extension, `Load` without it. The check runs on each call,
    // before the result of `Load` is dereferenced.
    if (!engine::Assets::Exists(std::string(Path) + ".yaml")) {
        throw std::runtime_error("ZandorAdSettings can not be found");
    }
    return *engine::Assets::Load<ZandorAdSettings>(Path);
}

} // namespace quendrix::ads
