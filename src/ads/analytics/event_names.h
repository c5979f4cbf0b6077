#pragma once

#include <string>

#include "ads/ad_types.h"

/// What all three analytics services are told alike.
namespace quendrix::ads {

/// The number by which they know the advert mediation.
inline constexpr int kMediationProvider = 3;

/// Null for a format whose start is no event.
inline const char* ShowEventName(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        return "InterstitialShow";
    }
    return format == AdFormat::RewardedVideo ? "RewardedShow" : nullptr;
}

inline std::string LevelReachedEventName(int level) {
    return "level_reached_" + std::to_string(level);
}

} // namespace quendrix::ads
