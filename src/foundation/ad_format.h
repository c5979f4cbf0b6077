#pragma once

#include <string_view>

namespace quendrix::foundation {

enum class AdFormat { None = 0, Banner = 1, Interstitial = 2, RewardedVideo = 3, Native = 4 };

/// Reads the format name that the mediation reports with an impression. It never gives Native.
AdFormat ToAdFormat(std::string_view adFormat);

} // namespace quendrix::foundation
