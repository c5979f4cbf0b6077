/*
 * Runs a button that offers a rewarded video, from the reasons that hold it back to the result of
 * the video. Each reason puts its own named lock on _lockerEnable, and a change of the lock status
 * reaches InternalEnable, which switches the visuals and tells subscribers. OnEnable starts the
 * countdown and the listeners afresh, and OnDisable ends them. A press locks the button, runs the
 * click handler and, by default, waits for the video's end, which either offers the button again
 * or leaves it locked.
 */
#include "ads/buttons/rewarded_video_button_behaviour.h"

#include "ads/rate_us_controller.h"
#include "ads/zan_ad.h"
#include "ads/zan_ad_controller.h"
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "foundation/network/internet_connection_controller.h"
#include "foundation/run_once.h"
#include "foundation/scheduler/coroutine_controller.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/zan_gm.h"
#include "match/game_base_controller.h"
#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"

namespace quendrix::ads {
namespace {

using foundation::CoroutineController;
using foundation::InternetConnectionController;
using navigation::LockTypes;
using navigation::Nav;

bool IsVideoWatchable() {
    const ZanAd* layer = ZanAd::Instance();
    // Before the advert layer exists, no video counts as watchable.
    return layer != nullptr && layer->IsRewardedVideoWatchable();
}

RewardedVideoResult ToVideoResult(AdUserResult result) {
    if (result == AdUserResult::Watched) {
        return RewardedVideoResult::Watched;
    }
    // Everything other than Watched and Aborted becomes Failed, NotAvailable included.
    return result == AdUserResult::Aborted ? RewardedVideoResult::Aborted : RewardedVideoResult::Failed;
}

} // namespace

void RewardedVideoButtonBehaviour::Describe(engine::Fields& fields) {
    fields.Optional("rewardedVideoSource", _rewardedVideoSource);
    fields.Optional("isReusable", _isReusable);
    fields.Optional("countdownEnabled", _countdownEnabled);
    fields.Optional("remoteKey", _remoteKey);
    fields.Optional("defaultValue", _defaultValue);
    fields.Optional("shouldRateUsBlockCountdown", _shouldRateUsBlockCountdown);
    fields.Optional("blackenImages", _blackenImages);
    fields.Optional("noInternetIcon", _noInternetIcon);
    fields.Optional("container", _container);
}

void RewardedVideoButtonBehaviour::OnCreate() {
    // Only the default: subclasses replace it after calling this method.
    _onClickHandler = [this] { DefaultClickHandler(); };
    _lockerEnable.LockStatusChanged().Subscribe(this, [this](bool locked) { InternalEnable(!locked); });
    _lockerActive.LockStatusChanged().Subscribe(this, [this](bool locked) { InternalActive(!locked); });
    if (engine::Event<>* clicked = navigation::FindClickAction(GetObject())) {
        clicked->Subscribe(this, [this] {
            // The click event is separate from the engine button's enabled state, so a press on a
            // held button has to be refused here.
            if (_isClickable) {
                OnClicked();
            }
        });
    }
}

void RewardedVideoButtonBehaviour::OnEnable() {
    _inRateUsState = _shouldRateUsBlockCountdown && IsRateUsDue();
    // The remote value wins if a key is set, with _defaultValue as its fallback. Time and
    // remainder are set anew on each enable, so the countdown restarts in full.
    _initialTime =
        _remoteKey.empty() ? _defaultValue : gm_client::ZanGm::RemoteSettings().GetFloat(_remoteKey, _defaultValue);
    _remainingTime = _initialTime;
    if (_countdownEnabled && !_inRateUsState) {
        // Started under a key so that OnDisable can stop it.
        CoroutineController::StartCoroutine(CountDown(), CountDownKey());
    }
    ListenForWatchability(true);
    if (_countdownEnabled) {
        ListenForInterruptions();
    }
    // Locks left from the last time, such as those of a finished countdown, a watched video or
    // OnDisable itself, are dropped here. The watchable lock is then set from the present state,
    // since its event reports only changes.
    _lockerEnable.Clear();
    _lockerActive.Clear();
    OnWatchableStateChanged(IsVideoWatchable());
}

void RewardedVideoButtonBehaviour::OnDisable() {
    _interruptions.reset();
    ListenForWatchability(false);
    CoroutineController::StopCoroutine(CountDownKey());
    ToggleCollectWithAdContainer(false, LockTypes::Active);
}

bool RewardedVideoButtonBehaviour::IsRateUsDue() const {
    // The counts must be equal, not merely reached: with a threshold of 5 this holds at 5
    // interstitials and no longer at 6.
    return !player::KivPlayerData::IsVip() && !player::GameConfig::Instance().ShowInMainMenu &&
           player::PlayerData::Instance().TotalInterstitialCount() ==
               RateUsController::Instance().RateUsTotalPlayCount();
}

// What holds the button

void RewardedVideoButtonBehaviour::ToggleCollectWithAdContainer(bool isActive, const std::string& hash) {
    // Only the lock under this key is changed, so each cause must release with the same key it
    // locked with.
    _lockerEnable.Lock(!isActive, hash);
    if (_noInternetIcon) {
        // Read after the lock call, which may have changed _isClickable through InternalEnable.
        _noInternetIcon->SetActive(!_isClickable && !InternetConnectionController::HasConnection());
    }
}

void RewardedVideoButtonBehaviour::InternalActive(bool isActive) {
    if (_container) {
        _container->SetActive(isActive);
    }
}

void RewardedVideoButtonBehaviour::InternalEnable(bool isActive) {
    // Updated before the event below, so that subscribers and OnClicked agree on the state.
    _isClickable = isActive;
    if (auto* button = GetComponent<engine::Button>()) {
        button->SetEnabled(isActive);
    }
    for (const engine::Ref<engine::Object>& image : _blackenImages) {
        // These images darken the button, so they show exactly while it is not clickable.
        image->SetActive(!isActive);
    }
    if (_noInternetIcon) {
        _noInternetIcon->SetActive(!InternetConnectionController::HasConnection());
    }
    _stateChanged.Raise(isActive);
}

void RewardedVideoButtonBehaviour::ListenForWatchability(bool listen) {
    engine::Event<bool>& changed = ZanAd::RewardedVideoWatchableStateChanged();
    // Removing the old subscription first lets OnEnable and OfferAgain both ask to listen without
    // the handler running twice per change.
    changed.Unsubscribe(this, &RewardedVideoButtonBehaviour::OnWatchableStateChanged);
    if (listen) {
        changed.Subscribe(this, &RewardedVideoButtonBehaviour::OnWatchableStateChanged);
    }
}

void RewardedVideoButtonBehaviour::OnWatchableStateChanged(bool watchable) {
    ToggleCollectWithAdContainer(watchable, LockTypes::RewardedWatchableState);
}

// Locks under the key now and releases it the next time the event is raised. The false says that
// the release is not due yet, so it waits for the event.
template <class... Args>
void RewardedVideoButtonBehaviour::HoldUntil(engine::Event<Args...>& released, const char* key) {
    foundation::RunOnceWhenReady(false, released,
                                 engine::Bind(this, [this, key] { ToggleCollectWithAdContainer(true, key); }));
    ToggleCollectWithAdContainer(false, key);
}

void RewardedVideoButtonBehaviour::ListenForInterruptions() {
    // One owner holds all the subscriptions below, so resetting _interruptions in OnDisable drops
    // them together.
    engine::Tracked* owner = &_interruptions.emplace();
    // Waits for all popups to close, so a second popup opened over the first keeps the button
    // held. Popups and overlays use separate keys because they can overlap.
    Nav::Popup()->Opened().Subscribe(owner,
                                     [this] { HoldUntil(Nav::Popup()->AllPopupsClosed(), LockTypes::PopupOpen); });
    Nav::Overlay()->Opened().Subscribe(owner, [this] { HoldUntil(Nav::Overlay()->Closed(), LockTypes::OverlayOpen); });

    const auto onInterstitial = [this](AdFormat format, bool isOver) {
        if (format == AdFormat::Interstitial) {
            ToggleCollectWithAdContainer(isOver, LockTypes::WatchingInterstitial);
        }
    };
    // Captured by copy, because onInterstitial is a local that is gone when the event comes.
    ZanAd::AdStarted().Subscribe(owner, [=](AdFormat format) { onInterstitial(format, false); });
    ZanAd::AdFinished().Subscribe(owner, [=](AdFormat format, AdUserResult) { onInterstitial(format, true); });

    // The two flags have opposite senses: being paused locks, while having focus releases.
    match::GameBaseController::PauseStateChanged().Subscribe(
        owner, [this](bool paused) { ToggleCollectWithAdContainer(!paused, LockTypes::PauseState); });
    match::GameBaseController::FocusStateChanged().Subscribe(
        owner, [this](bool hasFocus) { ToggleCollectWithAdContainer(hasFocus, LockTypes::FocusState); });
}

// The countdown

float RewardedVideoButtonBehaviour::RemainingPercentage() const {
    // 2.5 of 10 seconds left gives 0.25. Without a countdown, or with an initial time of zero or
    // less, the answer is -1, which is no fraction.
    return _countdownEnabled && _initialTime > 0 ? _remainingTime / _initialTime : -1;
}

engine::Routine RewardedVideoButtonBehaviour::CountDown() {
    while (_remainingTime > 0) {
        // A pause only withholds the subtraction; the loop still wakes every frame and goes on
        // where it stopped. The last step may pass zero: 0.01 left and a frame of 0.016 end at
        // -0.006.
        if (!IsPaused()) {
            _remainingTime -= engine::Time::DeltaTime();
        }
        co_await engine::NextFrame();
    }
    OnCountDownFinished();
}

void RewardedVideoButtonBehaviour::OnCountDownFinished() {
    // Nothing but the Clear in OnEnable lifts this lock, so an expired offer returns only when the
    // button is enabled again.
    ToggleCollectWithAdContainer(false, LockTypes::Countdown);
    ListenForWatchability(false);
}

// A press

void RewardedVideoButtonBehaviour::OnClicked() {
    if (_isReusable) {
        // While the video runs, changes in availability are of no interest; OfferAgain resumes
        // listening.
        ListenForWatchability(false);
    }
    _onButtonClick.Raise();
    // Locked before the handler runs, so a handler that puts off the video, as
    // GameRewardedButtonElement's does, leaves no gap for a second press.
    ToggleCollectWithAdContainer(false, LockTypes::WatchingRewardedVideo);
    if (_onClickHandler) {
        _onClickHandler();
    }
}

void RewardedVideoButtonBehaviour::DefaultClickHandler() {
    if (InternetConnectionController::HasConnection()) {
        // Subscribed before the start, so a result that is raised during StartRewarded is not
        // lost.
        ZanAd::AdFinished().Subscribe(this, &RewardedVideoButtonBehaviour::OnRewardedVideoFinished);
        ZanAdController::Instance()->StartRewarded(_rewardedVideoSource);
    } else {
        Nav::Overlay()->Open(navigation::InGameContentTypes::NoInternetOverlay);
        // No video will end here, so the lock taken by OnClicked has to be lifted at once.
        OfferAgain();
    }
}

void RewardedVideoButtonBehaviour::OfferAgain() {
    ListenForWatchability(true);
    ToggleCollectWithAdContainer(true, LockTypes::WatchingRewardedVideo);
}

void RewardedVideoButtonBehaviour::OnRewardedVideoFinished(AdFormat format, AdUserResult result) {
    // Another format may finish in the meantime; the subscription stays until the rewarded video's
    // own end.
    if (format != AdFormat::RewardedVideo) {
        return;
    }
    // Otherwise this button would also answer for videos started by other buttons.
    ZanAd::AdFinished().Unsubscribe(this, &RewardedVideoButtonBehaviour::OnRewardedVideoFinished);
    if (result != AdUserResult::Watched) {
        OfferAgain();
        // Availability may have changed while the button was not listening, so its lock is set
        // again from the present state.
        OnWatchableStateChanged(IsVideoWatchable());
    } else if (_isReusable) {
        OfferAgain();
    }
    // Subscribers hear of the result only after a fixed update, when the button's own state is
    // already settled.
    CoroutineController::DoAfterFixedUpdate(
        engine::Bind(this, [this, result] { _videoFinished.Raise(ToVideoResult(result)); }));
}

} // namespace quendrix::ads
