/*
 * Holds the events of ZanAdController and hands each one out by reference through an accessor. The
 * events live in one Events object fetched with engine::State, not in the controller, so an
 * accessor reads no controller field. Whoever subscribes and whoever raises must go through the
 * same accessor to meet on the same event. No accessor raises, filters or forwards anything
 * itself.
 */
#include "ads/zan_ad_controller.h"

namespace quendrix::ads {
namespace {

// Being in an unnamed namespace, this type is distinct from the Events of ZanAd although the names
// match, so engine::State<Events>() here asks for the state of this type alone. A new event needs
// a field here and an accessor with the same argument list below.
struct Events {
    engine::Event<> interstitialCantBeWatched;
    engine::Event<> disableForcedAdTimerFinished;
    engine::Event<bool> isForcedAdsActiveChanged;
    engine::Event<AdFormat, AdNetworkResult> adRequestResult;
    engine::Event<AdFormat> adStarted;
    engine::Event<AdFormat, AdUserResult> adFinished;
    // The string and the parameters travel by reference, so a handler that wants them after it
    // returns has to copy them.
    engine::Event<const std::string&, AdUserResult, const EventParameters&> rewardedVideoFinished;
    engine::Event<bool> bannerVisibilityStateChanged;
    engine::Event<bool> rewardedVideoWatchableStateChanged;
    engine::Event<> rewardedVideoStartRequestReceivedLocally;
    engine::Event<> interstitialStartAttempted;
    engine::Event<> startedToWaitForRewardedVideo;
    engine::Event<> stoppedToWaitForRewardedVideo;
    engine::Event<> rewardedStartAttempted;
};

} // namespace

engine::Event<>& ZanAdController::InterstitialCantBeWatched() {
    return engine::State<Events>().interstitialCantBeWatched;
}

engine::Event<>& ZanAdController::DisableForcedAdTimerFinished() {
    return engine::State<Events>().disableForcedAdTimerFinished;
}

engine::Event<bool>& ZanAdController::IsForcedAdsActiveChanged() {
    return engine::State<Events>().isForcedAdsActiveChanged;
}

engine::Event<AdFormat, AdNetworkResult>& ZanAdController::AdRequestResult() {
    return engine::State<Events>().adRequestResult;
}

engine::Event<AdFormat>& ZanAdController::AdStarted() {
    return engine::State<Events>().adStarted;
}

engine::Event<AdFormat, AdUserResult>& ZanAdController::AdFinished() {
    return engine::State<Events>().adFinished;
}

engine::Event<const std::string&, AdUserResult, const EventParameters&>& ZanAdController::RewardedVideoFinished() {
    return engine::State<Events>().rewardedVideoFinished;
}

engine::Event<bool>& ZanAdController::BannerVisibilityStateChanged() {
    return engine::State<Events>().bannerVisibilityStateChanged;
}

engine::Event<bool>& ZanAdController::RewardedVideoWatchableStateChanged() {
    return engine::State<Events>().rewardedVideoWatchableStateChanged;
}

engine::Event<>& ZanAdController::RewardedVideoStartRequestReceivedLocally() {
    return engine::State<Events>().rewardedVideoStartRequestReceivedLocally;
}

engine::Event<>& ZanAdController::InterstitialStartAttempted() {
    return engine::State<Events>().interstitialStartAttempted;
}

engine::Event<>& ZanAdController::StartedToWaitForRewardedVideo() {
    return engine::State<Events>().startedToWaitForRewardedVideo;
}

engine::Event<>& ZanAdController::StoppedToWaitForRewardedVideo() {
    return engine::State<Events>().stoppedToWaitForRewardedVideo;
}

engine::Event<>& ZanAdController::RewardedStartAttempted() {
    return engine::State<Events>().rewardedStartAttempted;
}

} // namespace quendrix::ads
