#pragma once

#include <optional>

#include "ads/ad_types.h"
#include "engine/values/date_time.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "foundation/time/stopwatch.h"
#include "gm_client/settings/remote_variable.h"

namespace quendrix::ads {

class ZanAd;

/// The game's way to adverts: it decides which formats run and how often an interstitial may. Banners and
/// interstitials are the "forced" adverts, which a purchase ends. It shares its object with `ZanAd`.
class ZanAdController final : public foundation::utility::SingletonBehaviour<ZanAdController> {
public:
    /// `StartInterstitial` found the cooldown running.
    static engine::Event<>& InterstitialCantBeWatched();
    static engine::Event<>& DisableForcedAdTimerFinished();
    static engine::Event<bool>& IsForcedAdsActiveChanged();

    /// The events of `ZanAd`, raised again once the cooldown has taken them into account.
    static engine::Event<AdFormat, AdNetworkResult>& AdRequestResult();
    static engine::Event<AdFormat>& AdStarted();
    static engine::Event<AdFormat, AdUserResult>& AdFinished();
    static engine::Event<const std::string&, AdUserResult, const EventParameters&>& RewardedVideoFinished();
    static engine::Event<bool>& BannerVisibilityStateChanged();
    static engine::Event<bool>& RewardedVideoWatchableStateChanged();
    static engine::Event<>& RewardedVideoStartRequestReceivedLocally();
    static engine::Event<>& InterstitialStartAttempted();
    static engine::Event<>& StartedToWaitForRewardedVideo();
    static engine::Event<>& StoppedToWaitForRewardedVideo();
    static engine::Event<>& RewardedStartAttempted();

    bool IsBannerReady() const;
    bool IsBannerVisible() const;
    void StartBanner();
    /// Offline, this hides the banner whatever was asked.
    void ToggleBannerVisibility(bool toggle);

    bool IsInterstitialReady() const;
    /// Gives `OnCooldown`, `AdStarted` or `AdFailed` of `StartInterstitialResult`.
    const std::string& StartInterstitial();
    /// Empty before the first request.
    const std::string& LastStartInterstitialResult() const { return _lastStartInterstitialResult; }
    void ForceShowInterstitial();
    static int ShownInterstitialCount();
    static void SetShownInterstitialCount(int count);

    bool IsInterstitialInCooldown() const { return RemainingInterstitialCooldown() > 0; }
    /// In seconds; negative once it has passed.
    double RemainingInterstitialCooldown() const;
    engine::DateTime InterstitialLastShownAt() const { return _interstitialLastShownAt; }
    void ResetInterstitialCooldown();
    void RemoveInterstitialCooldown();
    /// Counted from the end of the time without forced adverts, if that is still to come.
    void DelayInterstitialAdsFor(float seconds);

    bool IsRewardedVideoReady() const;
    bool IsRewardedVideoCaching() const;
    bool IsRewardedVideoWatchable() const;
    void StartRewarded(std::string reason, EventParameters parameters = {});

    bool IsForcedAdsActive() const;
    engine::DateTime AdsDisabledUntilDate() const { return _adsDisabledUntilDate; }
    /// Adds to the time without forced adverts, which lasts over a restart.
    void DisableForcedAdsFor(float minutes);
    /// Switches off the formats that are named, and the others on.
    void ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial, bool shouldRemoveRewarded);
    void DisableAllAds();
    /// Stores the player's consent, or its refusal.
    void SetContent(bool isAllowed);

private:
    void OnAwake() override;
    void OnStart() override;

    ZanAd& Layer() const;
    void InitializeAds();
    void SetIsForcedAdsActive(bool isActive);
    engine::DateTime ForcedAdsResumeAt() const;
    void StartEnableTimer();

    void StartCooldown(gm_client::RemoteInt& cooldown);
    void OnAdFinished(AdFormat format, AdUserResult result);
    void OnRewardedVideoFinished(const std::string& reason, AdUserResult result, const EventParameters& parameters);

    std::string _lastStartInterstitialResult;
    engine::DateTime _adsDisabledUntilDate;

    /// Both in seconds, from the start hook on.
    std::optional<gm_client::RemoteInt> _interstitialCooldown;
    std::optional<gm_client::RemoteInt> _interstitialCooldownForFirstSession;
    int _currentInterstitialCooldown = -1;
    engine::DateTime _interstitialLastShownAt;
    engine::DateTime _nextInterstitalDate;
    /// There is one when time spent on a rewarded video postpones the next interstitial.
    std::optional<foundation::Stopwatch> _rewardedVideoStopwatch;
};

} // namespace quendrix::ads
