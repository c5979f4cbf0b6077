/*
 * Decides when the forced adverts may run and how long the game waits between interstitials, and
 * leaves the showing to the `ZanAd` on the same object. `OnAwake` subscribes to the events of
 * `ZanAd` and to purchases; `OnStart` reads the saved state, starts the cooldown and switches the
 * formats on. The whole cooldown is one date, `_nextInterstitalDate`, moved by watched
 * interstitials, rewarded videos, remote values and callers. The purchase flag, the ad-free date
 * and the interstitial count are kept in the preferences.
 */
#include "ads/zan_ad_controller.h"

#include "ads/zan_ad.h"
#include "engine/storage/preferences.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/run_once.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/reporting/zan_gm_reporting.h"
#include "gm_client/zan_gm.h"
#include "store/purchases/zan_gm_purchase_controller.h"

namespace quendrix::ads {
namespace {

using engine::DateTime;
using engine::Preferences;
using foundation::InternetConnectionController;
using gm_client::ZanGm;

// Only the presence of this key counts, not its value: `OnStart` takes a run without it as the
// first session.
constexpr const char* kIsFirstSessionKey = "gmAdIsFirstTime";
constexpr const char* kIsAdsActiveKey = "gmIsAdsActive";
constexpr const char* kShownInterstitialCountKey = "gmShownInterstitialCount";
constexpr const char* kAdsDisabledUntilDateKey = "gmAdsDisabledUntil";

// `to` is captured by reference and must outlive the subscription. The events passed here come
// from static accessors, not from the owner.
template <class... Args>
void Relay(ZanAdController* owner, engine::Event<Args...>& from, engine::Event<Args...>& to) {
    from.Subscribe(owner, [&to](Args... args) { to.Raise(args...); });
}

} // namespace

ZanAd& ZanAdController::Layer() const {
    return *engine::Ref<ZanAd>(GetComponent<ZanAd>());
}

void ZanAdController::OnAwake() {
    // Starts timing when a rewarded advert is found ready or when the wait for one ends, so the
    // waiting itself is not counted. The stopwatch is looked up at each event because `OnStart`
    // creates it, and only if the settings ask for it.
    const auto restartStopwatch = [this] {
        if (_rewardedVideoStopwatch) {
            _rewardedVideoStopwatch->Restart();
        }
    };
    ZanAd::RewardedVideoStartRequestReceivedLocally().Subscribe(this, restartStopwatch);
    ZanAd::StoppedToWaitForRewardedVideo().Subscribe(this, restartStopwatch);

    Relay(this, ZanAd::AdRequestResult(), AdRequestResult());
    Relay(this, ZanAd::AdStarted(), AdStarted());
    Relay(this, ZanAd::BannerVisibilityStateChanged(), BannerVisibilityStateChanged());
    Relay(this, ZanAd::RewardedVideoWatchableStateChanged(), RewardedVideoWatchableStateChanged());
    Relay(this, ZanAd::RewardedVideoStartRequestReceivedLocally(), RewardedVideoStartRequestReceivedLocally());
    Relay(this, ZanAd::InterstitialStartAttempted(), InterstitialStartAttempted());
    Relay(this, ZanAd::StartedToWaitForRewardedVideo(), StartedToWaitForRewardedVideo());
    Relay(this, ZanAd::StoppedToWaitForRewardedVideo(), StoppedToWaitForRewardedVideo());
    Relay(this, ZanAd::RewardedAttempted(), RewardedStartAttempted());

    ZanAd::AdStarted().Subscribe(this, [](AdFormat format) {
        if (IsFullScreen(format)) {
            ZanGm::Reporting().AdStarted();
        }
    });
    // Not relayed directly like the events above: `OnAdFinished` and `OnRewardedVideoFinished`
    // update the cooldown first and then raise the controller's own event.
    ZanAd::AdFinished().Subscribe(this, &ZanAdController::OnAdFinished);
    store::ZanGMPurchaseController::PurchaseItemSuccessful().Subscribe(
        this, [this](const store::ZanGMPurchaseController::LocalProduct& product, bool /*userInitiated*/) {
            if (product.GMPurchaseProduct.IsNoAds) {
                SetIsForcedAdsActive(false);
            }
        });
    ZanAd::RewardedVideoFinished().Subscribe(this, &ZanAdController::OnRewardedVideoFinished);
}

void ZanAdController::OnStart() {
    Preferences& preferences = Preferences::Plain();
    const bool isFirstSession = !preferences.HasKey(kIsFirstSessionKey);
    if (isFirstSession) {
        preferences.SetInt(kIsFirstSessionKey, 0);
    }
    // `StartCooldown` keeps a reference to the one it is given, so neither may be replaced later.
    _interstitialCooldown.emplace("interstitialCooldown", 30);
    _interstitialCooldownForFirstSession.emplace("postponeInterstitialsOnFirstSession", 120);
    StartCooldown(isFirstSession ? *_interstitialCooldownForFirstSession : *_interstitialCooldown);

    if (ZanAd::Settings().RewardedVideoSettings.ExtendNextInterstitialDateByRewardedDuration) {
        _rewardedVideoStopwatch.emplace();
    }
    _adsDisabledUntilDate = DateTime::Parse(preferences.GetString(kAdsDisabledUntilDateKey)).value_or(DateTime());
    // Inside a saved ad-free period only rewarded videos are switched on, and the forced formats
    // wait for its end.
    if (_adsDisabledUntilDate > DateTime::UtcNow()) {
        StartEnableTimer();
    } else {
        InitializeAds();
    }
}

void ZanAdController::InitializeAds() {
    Layer().ToggleAds(IsForcedAdsActive(), IsForcedAdsActive(), /*enableRewardedVideo=*/true);
}

// Which formats run

bool ZanAdController::IsForcedAdsActive() const {
    // Both conditions must hold: no purchase has ended the forced adverts (a missing key counts as
    // active), and the ad-free period is over. The stored flag alone is therefore not the answer.
    return Preferences::Plain().GetInt(kIsAdsActiveKey, 1) == 1 && _adsDisabledUntilDate <= DateTime::UtcNow();
}

void ZanAdController::SetIsForcedAdsActive(bool isActive) {
    Layer().RemoveAds(!isActive, !isActive, /*rewardedVideo=*/false);
    Preferences::Plain().SetInt(kIsAdsActiveKey, isActive ? 1 : 0);
    IsForcedAdsActiveChanged().Raise(isActive);
}

DateTime ZanAdController::ForcedAdsResumeAt() const {
    return std::max(_adsDisabledUntilDate, DateTime::UtcNow());
}

void ZanAdController::DisableForcedAdsFor(float minutes) {
    if (minutes <= 0) {
        return;
    }
    // Time still left is kept. With 10 minutes remaining, 30 more make 40; if the old date has
    // passed, the 30 count from now.
    _adsDisabledUntilDate = ForcedAdsResumeAt().AddMinutes(minutes);
    Preferences::Plain().SetString(kAdsDisabledUntilDateKey,
                                   _adsDisabledUntilDate.ToString(engine::DateFormat::General));
    StartEnableTimer();
}

void ZanAdController::StartEnableTimer() {
    // `ToggleAds` and not `RemoveAds`, because at launch this call also has to start the
    // mediation.
    Layer().ToggleAds(/*enableBanner=*/false, /*enableInterstitial=*/false, /*enableRewardedVideo=*/true);
    // By the date itself: a timer that ran out a moment before it would leave the adverts off.
    foundation::CoroutineController::DoAfterCondition(
        this, [until = _adsDisabledUntilDate] { return until <= DateTime::UtcNow(); },
        [this] {
            // Asks `IsForcedAdsActive` again, so a player who bought the adverts away in the
            // meantime does not get them back.
            InitializeAds();
            DisableForcedAdTimerFinished().Raise();
        });
}

void ZanAdController::ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial, bool shouldRemoveRewarded) {
    // True means off here, the reverse of `ZanAd::ToggleAds`: (true, true, false) leaves only
    // rewarded videos. Nothing is stored, and the mediation is not started.
    Layer().RemoveAds(shouldRemoveBanner, shouldRemoveInterstitial, shouldRemoveRewarded);
}

void ZanAdController::DisableAllAds() {
    Layer().DisableAllAds();
}

void ZanAdController::SetContent(bool isAllowed) {
    Layer().SetConsent(isAllowed, /*save=*/true);
}

// The banner

bool ZanAdController::IsBannerReady() const {
    return Layer().IsBannerReady();
}

bool ZanAdController::IsBannerVisible() const {
    return Layer().IsBannerVisible();
}

void ZanAdController::StartBanner() {
    Layer().StartBannerAd();
}

void ZanAdController::ToggleBannerVisibility(bool toggle) {
    // Unlike the methods that go through `Layer`, this one does nothing when the object has no
    // `ZanAd`.
    if (auto* layer = GetComponent<ZanAd>()) {
        layer->ToggleBannerVisibility(toggle && InternetConnectionController::HasConnection());
    }
}

// Interstitials and their cooldown

bool ZanAdController::IsInterstitialReady() const {
    return Layer().IsInterstitialReady();
}

const std::string& ZanAdController::StartInterstitial() {
    if (IsInterstitialInCooldown()) {
        InterstitialCantBeWatched().Raise();
        // The caller gets a reference to the member, which the next request overwrites; copy it to
        // keep it. An attempt does not restart the cooldown, as only a watched interstitial does
        // that in `OnAdFinished`.
        return _lastStartInterstitialResult = StartInterstitialResult::OnCooldown;
    }
    const bool started = Layer().StartInterstitialAd();
    return _lastStartInterstitialResult =
               started ? StartInterstitialResult::AdStarted : StartInterstitialResult::AdFailed;
}

void ZanAdController::ForceShowInterstitial() {
    Layer().ForceShowInterstitial();
}

int ZanAdController::ShownInterstitialCount() {
    return Preferences::Plain().GetInt(kShownInterstitialCountKey);
}

void ZanAdController::SetShownInterstitialCount(int count) {
    Preferences::Plain().SetInt(kShownInterstitialCountKey, count);
}

void ZanAdController::StartCooldown(gm_client::RemoteInt& cooldown) {
    _currentInterstitialCooldown = cooldown;
    ResetInterstitialCooldown();
    if (cooldown.IsUpdated()) {
        return;
    }
    const auto applyRemoteValue = [this, &cooldown, assumed = cooldown.Value()] {
        _currentInterstitialCooldown = cooldown;
        // Shifts the date by the difference instead of starting again, so time already waited
        // still counts. If 30 seconds were assumed and 45 arrive, the date moves 15 seconds later;
        // with 20 it moves 10 seconds earlier.
        _nextInterstitalDate = _nextInterstitalDate.AddSeconds(static_cast<double>(cooldown.Value()) - assumed);
    };
    foundation::RunOnceWhenReady(false, cooldown.ValueUpdated(), applyRemoteValue);
}

double ZanAdController::RemainingInterstitialCooldown() const {
    return (_nextInterstitalDate - DateTime::UtcNow()).TotalSeconds();
}

void ZanAdController::ResetInterstitialCooldown() {
    _nextInterstitalDate = DateTime::UtcNow().AddSeconds(_currentInterstitialCooldown);
}

void ZanAdController::RemoveInterstitialCooldown() {
    // A date of now is enough, since `IsInterstitialInCooldown` asks for more than zero seconds
    // remaining.
    _nextInterstitalDate = DateTime::UtcNow();
}

void ZanAdController::DelayInterstitialAdsFor(float seconds) {
    if (seconds > 0) {
        // Replaces the date instead of adding to it. With 10 minutes left without forced adverts,
        // a delay of 20 seconds ends 620 seconds from now.
        _nextInterstitalDate = ForcedAdsResumeAt().AddSeconds(seconds);
    }
}

void ZanAdController::OnAdFinished(AdFormat format, AdUserResult result) {
    if (format == AdFormat::Interstitial && result == AdUserResult::Watched) {
        // The first watched interstitial also ends the longer cooldown of a first session, as from
        // here on the regular one applies. `value()` throws if `OnStart` has not created it yet.
        _currentInterstitialCooldown = _interstitialCooldown.value();
        _interstitialLastShownAt = DateTime::UtcNow();
        ResetInterstitialCooldown();
        SetShownInterstitialCount(ShownInterstitialCount() + 1);
    }
    // Raised after the cooldown and the count are updated, so listeners read the new values. Other
    // results and formats are passed on without touching either.
    AdFinished().Raise(format, result);
    if (IsFullScreen(format)) {
        ZanGm::Reporting().AdFinished();
    }
}

// Rewarded videos

bool ZanAdController::IsRewardedVideoReady() const {
    return Layer().IsRewardedVideoReady();
}

bool ZanAdController::IsRewardedVideoCaching() const {
    // Asks whether a video may be requested, loaded or not; `IsRewardedVideoWatchable` adds the
    // check for a connection.
    return Layer().IsRewardedVideoWatchable();
}

bool ZanAdController::IsRewardedVideoWatchable() const {
    return InternetConnectionController::HasConnection() && (IsRewardedVideoReady() || IsRewardedVideoCaching());
}

void ZanAdController::StartRewarded(std::string reason, EventParameters parameters) {
    Layer().StartRewardedVideo(std::move(reason), std::move(parameters));
}

void ZanAdController::OnRewardedVideoFinished(const std::string& reason, AdUserResult result,
                                              const EventParameters& parameters) {
    if (_rewardedVideoStopwatch) {
        // Gives back the time spent on the video. If 20 seconds of cooldown were left when a 30
        // second video began, moving the date by 30 leaves about 20 when it closes. The reset
        // keeps that time from being added again.
        _nextInterstitalDate = _nextInterstitalDate.AddSeconds(_rewardedVideoStopwatch->ElapsedSeconds());
        _rewardedVideoStopwatch->Reset();
    }
    RewardedVideoFinished().Raise(reason, result, parameters);
}

} // namespace quendrix::ads
