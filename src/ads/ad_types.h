#pragma once

#include <string>

#include "foundation/ad_format.h"
#include "services/event_parameters.h"

namespace quendrix::ads {

using foundation::AdFormat;
using services::EventParameters;
using services::EventTexts;

enum class InitializationStatus { NotStarted = 0, WaitingForConnection = 1, Initializing = 2, Initialized = 3 };
/// How a load ended.
enum class AdNetworkResult { Fill = 0, NoFill = 1, Fail = 2 };
/// How a showing ended.
enum class AdUserResult { Watched = 0, Aborted = 1, NotAvailable = 2, Error = 3 };
/// What a rewarded button tells its screen.
enum class RewardedVideoResult { Watched = 0, Aborted = 5, Failed = 10 };

constexpr bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::RewardedVideo;
}

/// One paid impression.
struct ZanImpressionData {
    std::string AdUnit;
    /// Without blanks.
    std::string AdNetwork;
    /// In US dollars.
    double Revenue = 0;
    std::string Currency;
    /// The mediation's name for it: "BANNER".
    std::string AdFormat;
    std::string Country;
    std::string Placement;
};

/// What a request for an interstitial came to.
struct StartInterstitialResult {
    static constexpr const char* OnCooldown = "OnCooldown";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* AdFailed = "AdFailed";
    static constexpr const char* AdStarted = "AdStarted";

    /// An offer was shown in the advert's place.
    static constexpr const char* SantaPack = "SantaPack";
    static constexpr const char* HalloweenPack = "HalloweenPack";
    static constexpr const char* StarterPack = "StarterPack";
};

} // namespace quendrix::ads
