/*
 * Keeps the events through which ZanAd reports its status, requests, displays and impressions, and
 * returns them by reference. TrackImpression and ZanAd's own methods raise them through these
 * accessors. ZanAd also listens on one itself: while it waits for a rewarded video it is
 * subscribed to AdRequestResult.
 */
#include "ads/zan_ad.h"

namespace quendrix::ads {
namespace {

struct Events {
    engine::Event<InitializationStatus> statusChanged;
    // A NoFill for a rewarded video can also come from OnRewardedWaitTimedOut, which raises it
    // when the wait runs out, not when a network answers.
    engine::Event<AdFormat, AdNetworkResult> adRequestResult;
    engine::Event<AdFormat> adStarted;
    // NotAvailable ends a request that never reached the screen, so this can come without an
    // adStarted before it.
    engine::Event<AdFormat, AdUserResult> adFinished;
    engine::Event<const std::string&, AdUserResult, const EventParameters&> rewardedVideoFinished;
    // Raised on each SetBannerVisible call, also when the value is the same as before.
    engine::Event<bool> bannerVisibilityStateChanged;
    engine::Event<bool> rewardedVideoWatchableStateChanged;
    engine::Event<> rewardedVideoStartRequestReceivedLocally;
    engine::Event<> interstitialStartAttempted;
    engine::Event<> rewardedAttempted;
    engine::Event<> startedToWaitForRewardedVideo;
    engine::Event<> stoppedToWaitForRewardedVideo;
    // TrackImpression passes a temporary that is gone once its raising statement ends, so a
    // handler must keep a copy, not the address.
    engine::Event<const ZanImpressionData&> impressionTracked;
};

} // namespace

engine::Event<InitializationStatus>& ZanAd::StatusChanged() {
    return engine::State<Events>().statusChanged;
}

engine::Event<AdFormat, AdNetworkResult>& ZanAd::AdRequestResult() {
    return engine::State<Events>().adRequestResult;
}

engine::Event<AdFormat>& ZanAd::AdStarted() {
    return engine::State<Events>().adStarted;
}

engine::Event<AdFormat, AdUserResult>& ZanAd::AdFinished() {
    return engine::State<Events>().adFinished;
}

engine::Event<const std::string&, AdUserResult, const EventParameters&>& ZanAd::RewardedVideoFinished() {
    return engine::State<Events>().rewardedVideoFinished;
}

engine::Event<bool>& ZanAd::BannerVisibilityStateChanged() {
    return engine::State<Events>().bannerVisibilityStateChanged;
}

engine::Event<bool>& ZanAd::RewardedVideoWatchableStateChanged() {
    return engine::State<Events>().rewardedVideoWatchableStateChanged;
}

engine::Event<>& ZanAd::RewardedVideoStartRequestReceivedLocally() {
    return engine::State<Events>().rewardedVideoStartRequestReceivedLocally;
}

engine::Event<>& ZanAd::InterstitialStartAttempted() {
    return engine::State<Events>().interstitialStartAttempted;
}

engine::Event<>& ZanAd::RewardedAttempted() {
    return engine::State<Events>().rewardedAttempted;
}

engine::Event<>& ZanAd::StartedToWaitForRewardedVideo() {
    return engine::State<Events>().startedToWaitForRewardedVideo;
}

engine::Event<>& ZanAd::StoppedToWaitForRewardedVideo() {
    return engine::State<Events>().stoppedToWaitForRewardedVideo;
}

engine::Event<const ZanImpressionData&>& ZanAd::ImpressionTracked() {
    return engine::State<Events>().impressionTracked;
}

} // namespace quendrix::ads
