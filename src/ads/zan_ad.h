#pragma once

#include <functional>
#include <optional>

#include "ads/ad_types.h"
#include "ads/settings/zandor_ad_settings.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "foundation/zan_log.h"

namespace quendrix::ads {

/// The one component that talks to the advert mediation. It starts it once the network, the server and the player's
/// consent are there, keeps every format loaded, and reports what was shown. Ask for adverts through `ZanAdController`.
class ZanAd final : public foundation::utility::SingletonBehaviour<ZanAd> {
public:
    static engine::Event<InitializationStatus>& StatusChanged();
    /// A load ended, or a rewarded request gave up waiting for one.
    static engine::Event<AdFormat, AdNetworkResult>& AdRequestResult();
    /// These two are for interstitial and rewarded adverts. One that never started may finish all the same.
    static engine::Event<AdFormat>& AdStarted();
    static engine::Event<AdFormat, AdUserResult>& AdFinished();
    /// A rewarded advert was closed; carries the request's reason and parameters.
    static engine::Event<const std::string&, AdUserResult, const EventParameters&>& RewardedVideoFinished();
    /// Raised at every showing and hiding, changed or not.
    static engine::Event<bool>& BannerVisibilityStateChanged();
    static engine::Event<bool>& RewardedVideoWatchableStateChanged();
    /// These two: a request found its advert ready.
    static engine::Event<>& RewardedVideoStartRequestReceivedLocally();
    static engine::Event<>& InterstitialStartAttempted();
    static engine::Event<>& RewardedAttempted();
    static engine::Event<>& StartedToWaitForRewardedVideo();
    /// The awaited advert has loaded. A wait that gives up raises `AdFinished` instead.
    static engine::Event<>& StoppedToWaitForRewardedVideo();
    static engine::Event<const ZanImpressionData&>& ImpressionTracked();

    InitializationStatus Status() const { return _status; }
    void SetStatus(InitializationStatus status);
    static const ZandorAdSettings& Settings() { return ZandorAdSettingsUtility::GetSettings(); }

    /// The first call also starts the mediation. A format that is off at that moment is not loaded in this run.
    void ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo);
    /// Switches off the formats that are named, and the others on.
    void RemoveAds(bool banner, bool interstitial, bool rewardedVideo);
    void DisableAllAds() { RemoveAds(true, true, true); }
    /// Hands the decision to the mediation, which starts if it was waiting for one.
    void SetConsent(bool value, bool save);

    bool IsBannerReady() const { return _isBannerLoaded; }
    bool IsBannerVisible() const { return _isBannerVisible; }
    /// Shows the banner as soon as there is one.
    void StartBannerAd();
    void ToggleBannerVisibility(bool show);

    bool IsInterstitialReady() const { return IsReady(AdFormat::Interstitial); }
    /// True when one will show, a physics step from now.
    bool StartInterstitialAd();
    void ForceShowInterstitial() { Show(AdFormat::Interstitial); }

    bool IsRewardedVideoReady() const { return IsReady(AdFormat::RewardedVideo); }
    /// One may be asked for, loaded or not.
    bool IsRewardedVideoWatchable() const;
    /// Waits up to five seconds for an advert that is not loaded yet.
    void StartRewardedVideo(std::string reason, EventParameters parameters = {});

private:
    void OnAwake() override;
    void ResolveAdUnit();

    void OnConnected();
    void HandleConsent(const std::string& region);
    void DecideConsent(const std::string& region);
    void Initialize();
    void OnSdkInitialized(bool isSuccess);
    void LoadActiveAds();
    void RaiseWatchableState() const { RewardedVideoWatchableStateChanged().Raise(IsRewardedVideoWatchable()); }

    const std::string& UnitId(AdFormat format) const;
    bool IsReady(AdFormat format) const;
    void Load(AdFormat format) const;
    void Show(AdFormat format) const;
    void OnLoadFailed(AdFormat format, int errorCode, float retrySeconds);

    void PrepareBanner();
    void OnBannerLoaded();
    void OnBannerLoadFailed(int errorCode);
    void SetBannerVisible(bool visible);

    void PrepareFullScreen(AdFormat format);
    void PrepareInterstitial();
    void PrepareRewarded();
    void OnInterstitialEnded(AdUserResult result);
    void WaitForRewardedVideo();
    void OnAwaitedRequestResult(AdFormat format, AdNetworkResult result);
    void OnRewardedWaitTimedOut(int wait);
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();

    InitializationStatus _status = InitializationStatus::NotStarted;
    /// None when the settings have no entry for this application and platform.
    std::optional<AdUnit> _adUnit;
    bool _isBannerEnabled = false;
    bool _isInterstitialEnabled = false;
    bool _isRewardedVideoEnabled = false;
    /// The server has answered, and the mediation starts with the next decision on consent.
    bool _awaitsConsent = false;

    bool _isBannerLoaded = false;
    bool _isBannerVisible = false;
    bool _showBannerOnLoad = false;
    int _bannerFailCount = 0;

    bool _isWaitingForRewardedVideo = false;
    int _rewardedWaitCount = 0;
    bool _videoWatchedState = false;
    std::string _rewardedVideoReason;
    EventParameters _rewardedVideoParameters;

    foundation::ZanLog _log{"ZanAd", foundation::DebugLevels::Debug};
};

} // namespace quendrix::ads
