/*
 * Brings the advert mediation from launch to its first loads, one step at a time. The first
 * `ToggleAds` waits for a connection, `OnConnected` waits for the server's reply, `HandleConsent`
 * looks for a decision, `SetConsent` hands it over and calls `Initialize`, and `OnSdkInitialized`
 * loads the formats that are switched on by then. `_status` and `_awaitsConsent` keep a step from
 * being started twice. Without a decision on consent, the start stays pending until `SetConsent`
 * is called from outside.
 */
#include "ads/zan_ad.h"

#include "ads/consent/zandor_consent_provider.h"
#include "ads/settings/ad_network_settings_native_access.h"
#include "foundation/network/internet_connection_controller.h"
#include "gm_client/config/client_settings.h"
#include "gm_client/zan_gm.h"
#include "services/mediation.h"

namespace quendrix::ads {

using foundation::InternetConnectionController;
using gm_client::ZanGm;
using services::Mediation;

void ZanAd::OnAwake() {
    ResolveAdUnit();
    InternetConnectionController::Initialize();
}

void ZanAd::ResolveAdUnit() {
    const auto* application = Settings().TryGetApplicationSettings(gm_client::ClientSettings::Current().packageId);
    if (application == nullptr) {
        // Leaves `_adUnit` empty without a log entry; `LoadActiveAds` reports it once the SDK has
        // answered.
        return;
    }
    const auto platform = ZandorAdPlatformUtility::TryGetRuntimePlatform(services::Platform::Current().kind);
    if (const AdUnit* units = platform ? application->TryGetPlatformSettings(*platform) : nullptr) {
        // Copies only the `AdUnit` base, so the three ids are kept and the platform is dropped.
        _adUnit = *units;
    } else {
        _log.Error("Undefined environment for ad keys. Please check ZandorSettings.");
    }
}

void ZanAd::SetStatus(InitializationStatus status) {
    // The new status is stored before the event, so a listener that asks `Status()` already sees
    // it. Setting the same status again raises nothing.
    if (std::exchange(_status, status) != status) {
        StatusChanged().Raise(status);
    }
}

void ZanAd::ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo) {
    RemoveAds(!enableBanner, !enableInterstitial, !enableRewardedVideo);
    // Later calls only change the switches. The status moves on before the wait is registered, so
    // a second call can't register another.
    if (_status == InitializationStatus::NotStarted) {
        SetStatus(InitializationStatus::WaitingForConnection);
        InternetConnectionController::DoAfterConnectionAvailable(engine::Bind(this, &ZanAd::OnConnected));
    }
}

void ZanAd::RemoveAds(bool banner, bool interstitial, bool rewardedVideo) {
    _isBannerEnabled = !banner;
    _isInterstitialEnabled = !interstitial;
    _isRewardedVideoEnabled = !rewardedVideo;
    // Switching the banner off hides it at once, but switching it on does not show it.
    if (banner) {
        ToggleBannerVisibility(false);
    }
}

void ZanAd::OnConnected() {
    SetStatus(InitializationStatus::Initializing);
    ZanGm::DoAfterInitializedWithParameters(
        engine::Bind(this, [this](const engine::Json& reply, const gm_client::ZanGmGameSettings& /*settings*/) {
            const engine::Json* region = reply.Find("countryCode");
            HandleConsent(region != nullptr && !region->IsNull() ? region->ToPlainText() : "");
        }));
}

void ZanAd::HandleConsent(const std::string& region) {
    // Must be set before any decision: `SetConsent` starts the mediation only if it finds this
    // flag.
    _awaitsConsent = true;
    const ConsentStatus stored = ZandorConsentProvider::Status();
    if (ZandorConsentProvider::IsConsentRequired() || stored == ConsentStatus::Unknown) {
        DecideConsent(region);
    } else if (stored == ConsentStatus::Consented || stored == ConsentStatus::Rejected) {
        SetConsent(stored == ConsentStatus::Consented, /*save=*/true);
    } else {
        // Not thrown: that would keep the server's answer from everyone who waits behind us.
        _log.Error("The stored consent is out of range: " + std::to_string(static_cast<int>(stored)));
    }
}

void ZanAd::DecideConsent(const std::string& region) {
    if (!region.empty() && ZandorConsentProvider::IsConsentRequired()) {
        ZandorConsentProvider::RequestConsent(
            engine::Bind(this, [this](bool consented) { SetConsent(consented, /*save=*/true); }),
            engine::Bind(this, [this] { SetConsent(true, /*save=*/false); }));
        return;
    }
    const bool gdpr = Settings().GDPR.AutoConsent;
    const bool ccpa = Settings().CCPA.AutoConsent;
    // An empty region means that the server named none; then the GDPR switch is enough, while the
    // CCPA switch also needs a connection. A known region gets here only when no consent is
    // required: "US" depends on the CCPA switch, and "DE" passes without one.
    if (region.empty() ? gdpr || (ccpa && InternetConnectionController::HasConnection()) : region != "US" || ccpa) {
        SetConsent(true, /*save=*/true);
    }
}

void ZanAd::SetConsent(bool value, bool save) {
    engine::Service<Mediation>().SetConsent(value, /*doNotSell=*/false);
    if (save) {
        ZandorConsentProvider::SetStatus(value ? ConsentStatus::Consented : ConsentStatus::Rejected);
    }
    // Clearing the flag while reading it lets one answer from the server start the mediation only
    // once. A later call just passes the new decision on.
    if (std::exchange(_awaitsConsent, false)) {
        Initialize();
    }
}

void ZanAd::Initialize() {
    std::vector<std::string> adUnitIds;
    if (_adUnit && Settings().BannerSettings.DisableBannerInitialization) {
        adUnitIds = {_adUnit->InterstitialId, _adUnit->RewardedId};
    }
    Mediation& mediation = engine::Service<Mediation>();
    mediation.SetUserId(std::to_string(ZanGm::PlayerId()));
    // Subscribed before `Initialize`, so that an answer given during that call is not missed.
    mediation.Initialized().Subscribe(this, &ZanAd::OnSdkInitialized);
    mediation.Initialize(adUnitIds);
    mediation.SetDebugging(false);
    InternetConnectionController::StatusChanged().Subscribe(this, &ZanAd::RaiseWatchableState);
    AdNetworkSettingsNativeAccess::SetDataProcessingOptions({});
}

void ZanAd::OnSdkInitialized(bool isSuccess) {
    engine::Service<Mediation>().Initialized().Unsubscribe(this, &ZanAd::OnSdkInitialized);
    if (!isSuccess) {
        _log.Error("The mediation SDK failed to initialize.");
    }
    // This status says that the SDK has answered, whether with success or not.
    SetStatus(InitializationStatus::Initialized);
    LoadActiveAds();
}

void ZanAd::LoadActiveAds() {
    if (!_adUnit) {
        _log.Error(
            "Ad settings is not configured correctly. Make sure you have set the ad unit ids in the "
            "ZandorSettings.");
        return;
    }
    // The switches are read only now, so a format removed while the start was waiting is not
    // loaded. The banner also needs its setting to allow it.
    if (_isBannerEnabled && !Settings().BannerSettings.DisableBannerInitialization) {
        PrepareBanner();
    }
    if (_isInterstitialEnabled) {
        PrepareInterstitial();
    }
    if (_isRewardedVideoEnabled) {
        PrepareRewarded();
    }
}

} // namespace quendrix::ads
