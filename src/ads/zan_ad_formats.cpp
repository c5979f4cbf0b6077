/*
 * Drives banners, interstitials and rewarded videos through the mediation service. Each Prepare
 * method subscribes to the callbacks of its ad kind and then starts the first load; from there a
 * failed load schedules another, and a full-screen ad that closes or fails to display loads its
 * successor. Results go out through the static events of ZanAd. Rewarded videos add a wait: a
 * start request without a ready ad stays open for a few seconds, and the video is shown if a fill
 * arrives in that time.
 */
#include <algorithm>

#include "ads/zan_ad.h"
#include "engine/values/strings.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/run_once.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/reporting/zan_gm_reporting.h"
#include "gm_client/zan_gm.h"
#include "services/mediation.h"

namespace quendrix::ads {
namespace {

using foundation::CoroutineController;
using gm_client::ZanGm;
using services::AdKind;

// All in real seconds.
constexpr float kRetryDelay = 5;
constexpr float kLongestBannerRetryDelay = 30;
constexpr float kRewardedVideoWaitTimeout = 5;
/// Some networks grant the reward just after they have closed the advert.
constexpr float kRewardGrace = 0.2F;

constexpr double kReportedUnitsPerDollar = 10000;

services::Mediation& Mediation() {
    return engine::Service<services::Mediation>();
}

// Whatever is neither banner nor interstitial counts as rewarded, as in UnitId; a new format has
// to be added to both.
AdKind KindOf(AdFormat format) {
    if (format == AdFormat::Banner) {
        return AdKind::Banner;
    }
    return format == AdFormat::Interstitial ? AdKind::Interstitial : AdKind::Rewarded;
}

// Listeners of ImpressionTracked get the raw revenue even for an ad without a unit id or network
// name. The reporting further down needs both, except for the banner count, which needs only the
// unit id.
void TrackImpression(const services::AdInfo& ad) {
    std::string network = engine::ReplaceAll(ad.networkName, " ", "");
    ZanAd::ImpressionTracked().Raise(
        {ad.adUnitId, network, ad.revenue, "USD", ad.format, Mediation().CountryCode(), ad.placement});
    if (ad.adUnitId.empty()) {
        return;
    }
    gm_client::ZanGmReporting& reporting = ZanGm::Reporting();
    // A banner has no moment of display at which to be counted.
    if (ad.format == "BANNER" || ad.format == "LEADER") {
        reporting.SaveAdWatched(AdFormat::Banner);
    }
    if (ad.networkName.empty()) {
        return;
    }
    // One loaded bidding entry in the waterfall is enough: "Some Net" is then reported as
    // "SomeNetAdvancedBidding".
    if (std::ranges::any_of(ad.waterfall,
                            [](const auto& response) { return response.isLoaded && response.isBidding; })) {
        network += "AdvancedBidding";
    }
    // A negative revenue counts as 0; 0.0125 dollars become 125 units.
    const double revenue = std::max(ad.revenue, 0.0) * kReportedUnitsPerDollar;
    reporting.SaveAdWatched({.AdNetwork = network, .AdUnitFormat = ad.format, .WatchCount = 1, .AdRevenue = revenue});
    reporting.UpdateEstimatedAdRevenue(revenue, foundation::ToAdFormat(ad.format));
}

} // namespace

const std::string& ZanAd::UnitId(AdFormat format) const {
    if (format == AdFormat::Banner) {
        return _adUnit.value().BannerId;
    }
    return format == AdFormat::Interstitial ? _adUnit.value().InterstitialId : _adUnit.value().RewardedId;
}

bool ZanAd::IsReady(AdFormat format) const {
    // UnitId reads the value of _adUnit, so the test has to come first; && skips the rest while no
    // unit is set.
    return _adUnit && Mediation().IsReady(KindOf(format), UnitId(format));
}

void ZanAd::Load(AdFormat format) const {
    Mediation().Load(KindOf(format), UnitId(format));
}

void ZanAd::Show(AdFormat format) const {
    if (_adUnit) {
        Mediation().Show(KindOf(format), UnitId(format));
    }
}

// The error code only chooses between NoFill and Fail; the retry is scheduled either way, before
// listeners hear of the failure.
void ZanAd::OnLoadFailed(AdFormat format, int errorCode, float retrySeconds) {
    CoroutineController::DoAfterGivenTime(retrySeconds, engine::Bind(this, [this, format] { Load(format); }));
    const bool isNoFill = errorCode == services::Mediation::kNoFillError;
    AdRequestResult().Raise(format, isNoFill ? AdNetworkResult::NoFill : AdNetworkResult::Fail);
}

// The banner

void ZanAd::PrepareBanner() {
    // The subscriptions come before CreateBanner and Load so that no early callback is missed.
    auto& on = Mediation().On(AdKind::Banner);
    on.revenuePaid.Subscribe(this, &TrackImpression);
    on.loaded.Subscribe(this, &ZanAd::OnBannerLoaded);
    on.loadFailed.Subscribe(this, &ZanAd::OnBannerLoadFailed);
    Mediation().CreateBanner(UnitId(AdFormat::Banner), engine::Color(1, 1, 1, 1));
    Load(AdFormat::Banner);
}

void ZanAd::OnBannerLoaded() {
    _isBannerLoaded = true;
    _bannerFailCount = 0;
    SetBannerVisible(_showBannerOnLoad && _isBannerEnabled);
    AdRequestResult().Raise(AdFormat::Banner, AdNetworkResult::Fill);
}

void ZanAd::OnBannerLoadFailed(int errorCode) {
    _isBannerLoaded = false;
    ++_bannerFailCount;
    // The count has just been raised, so the delays run 10, 15, 20, 25 and then stay at 30 seconds
    // until OnBannerLoaded resets it.
    const float delay = kRetryDelay * static_cast<float>(_bannerFailCount + 1);
    OnLoadFailed(AdFormat::Banner, errorCode, std::min(delay, kLongestBannerRetryDelay));
}

void ZanAd::StartBannerAd() {
    if (_status != InitializationStatus::Initialized) {
        foundation::RunOnceWhenReady(false, StatusChanged(), engine::Bind(this, &ZanAd::StartBannerAd));
    } else if (_isBannerEnabled && _isBannerLoaded) {
        SetBannerVisible(true);
    } else if (_isBannerEnabled) {
        _showBannerOnLoad = true;
    }
}

// Hiding is accepted at any time, showing only while banners are enabled; a refused show leaves
// the stored wish untouched.
void ZanAd::ToggleBannerVisibility(bool show) {
    if (show && !_isBannerEnabled) {
        return;
    }
    _showBannerOnLoad = show;
    // A failed load clears _isBannerLoaded while an earlier banner may still be on screen, so
    // _isBannerVisible is tested too and a hide still reaches it.
    if (_isBannerLoaded || _isBannerVisible) {
        SetBannerVisible(show);
    }
}

void ZanAd::SetBannerVisible(bool visible) {
    if (visible) {
        Show(AdFormat::Banner);
    } else {
        Mediation().HideBanner(UnitId(AdFormat::Banner));
    }
    _isBannerVisible = visible;
    BannerVisibilityStateChanged().Raise(visible);
}

// Interstitials

void ZanAd::PrepareFullScreen(AdFormat format) {
    auto& on = Mediation().On(KindOf(format));
    on.revenuePaid.Subscribe(this, &TrackImpression);
    on.loaded.Subscribe(this, [format] { AdRequestResult().Raise(format, AdNetworkResult::Fill); });
    on.loadFailed.Subscribe(this, [this, format](int errorCode) { OnLoadFailed(format, errorCode, kRetryDelay); });
    on.displayed.Subscribe(this, [format] {
        ZanGm::Reporting().SaveAdWatched(format);
        AdStarted().Raise(format);
    });
    Load(format);
}

void ZanAd::PrepareInterstitial() {
    auto& on = Mediation().On(AdKind::Interstitial);
    on.hidden.Subscribe(this, [this] { OnInterstitialEnded(AdUserResult::Watched); });
    on.displayFailed.Subscribe(this, [this] { OnInterstitialEnded(AdUserResult::Error); });
    PrepareFullScreen(AdFormat::Interstitial);
}

// True means that a show was scheduled, not that an ad appeared: a display failure comes later, as
// AdFinished with Error.
bool ZanAd::StartInterstitialAd() {
    if (!_isInterstitialEnabled || !IsInterstitialReady()) {
        return false;
    }
    InterstitialStartAttempted().Raise();
    CoroutineController::DoAfterFixedUpdate(engine::Bind(this, &ZanAd::ForceShowInterstitial));
    return true;
}

void ZanAd::OnInterstitialEnded(AdUserResult result) {
    Load(AdFormat::Interstitial);
    AdFinished().Raise(AdFormat::Interstitial, result);
}

// Rewarded videos

void ZanAd::PrepareRewarded() {
    auto& on = Mediation().On(AdKind::Rewarded);
    on.receivedReward.Subscribe(this, [this] { _videoWatchedState = true; });
    on.hidden.Subscribe(this, &ZanAd::OnRewardedHidden);
    on.displayFailed.Subscribe(this, &ZanAd::OnRewardedDisplayFailed);
    PrepareFullScreen(AdFormat::RewardedVideo);
}

// Does not ask whether a video is loaded, since StartRewardedVideo can wait for one.
bool ZanAd::IsRewardedVideoWatchable() const {
    return foundation::InternetConnectionController::HasConnection() && _isRewardedVideoEnabled;
}

void ZanAd::StartRewardedVideo(std::string reason, EventParameters parameters) {
    if (!_isRewardedVideoEnabled) {
        return;
    }
    RewardedAttempted().Raise();
    // Kept in members because OnRewardedHidden reports them only after the video has closed.
    _rewardedVideoReason = std::move(reason);
    _rewardedVideoParameters = std::move(parameters);
    if (IsRewardedVideoReady()) {
        RewardedVideoStartRequestReceivedLocally().Raise();
        Show(AdFormat::RewardedVideo);
    } else {
        WaitForRewardedVideo();
    }
}

void ZanAd::WaitForRewardedVideo() {
    _isWaitingForRewardedVideo = true;
    StartedToWaitForRewardedVideo().Raise();
    CoroutineController::DoAfterGivenTime(
        kRewardedVideoWaitTimeout,
        engine::Bind(this, [this, wait = ++_rewardedWaitCount] { OnRewardedWaitTimedOut(wait); }));
    // A new wait may begin while the one before is still subscribed; unsubscribing first keeps the
    // handler from being listed twice.
    AdRequestResult().Unsubscribe(this, &ZanAd::OnAwaitedRequestResult);
    AdRequestResult().Subscribe(this, &ZanAd::OnAwaitedRequestResult);
}

// Takes the first rewarded result and gives up the subscription. A result other than Fill leaves
// the wait to its timeout, which then reports NotAvailable.
void ZanAd::OnAwaitedRequestResult(AdFormat format, AdNetworkResult result) {
    if (format != AdFormat::RewardedVideo) {
        return;
    }
    AdRequestResult().Unsubscribe(this, &ZanAd::OnAwaitedRequestResult);
    if (result == AdNetworkResult::Fill) {
        _isWaitingForRewardedVideo = false;
        StoppedToWaitForRewardedVideo().Raise();
        Show(AdFormat::RewardedVideo);
    }
}

void ZanAd::OnRewardedWaitTimedOut(int wait) {
    // The number is compared first, so that an outdated timer does not clear the flag of a newer
    // wait. Say wait 1 is filled after 2 seconds and wait 2 begins at 4: the timer that fires at 5
    // compares 1 with 2 and does nothing, and wait 2 runs until 9.
    if (wait == _rewardedWaitCount && std::exchange(_isWaitingForRewardedVideo, false)) {
        // If OnAwaitedRequestResult is still subscribed, this NoFill also makes it unsubscribe.
        AdRequestResult().Raise(AdFormat::RewardedVideo, AdNetworkResult::NoFill);
        RaiseWatchableState();
        AdFinished().Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
    }
}

void ZanAd::OnRewardedHidden() {
    Load(AdFormat::RewardedVideo);
    const auto finish = [this] {
        const auto result = std::exchange(_videoWatchedState, false) ? AdUserResult::Watched : AdUserResult::Aborted;
        AdFinished().Raise(AdFormat::RewardedVideo, result);
        RewardedVideoFinished().Raise(_rewardedVideoReason, result, _rewardedVideoParameters);
    };
    // The result is settled only when the grace ends, so a reward reported shortly after closing
    // still gives Watched.
    CoroutineController::DoAfterGivenTime(kRewardGrace, engine::Bind(this, finish));
}

// Raises AdFinished alone; RewardedVideoFinished comes only from OnRewardedHidden.
void ZanAd::OnRewardedDisplayFailed() {
    Load(AdFormat::RewardedVideo);
    _videoWatchedState = false;
    AdFinished().Raise(AdFormat::RewardedVideo, AdUserResult::Error);
}

} // namespace quendrix::ads
