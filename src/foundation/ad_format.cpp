/*
 * Classifies a name by the first fragment found in it, so the order of the tests matters: a name
 * with both "inter" and "rewarded" is Interstitial.
 */
#include "foundation/ad_format.h"

#include <algorithm>
#include <cctype>

namespace quendrix::foundation {

AdFormat ToAdFormat(std::string_view adFormat) {
    // Only the searched name is lowered, so `word` must already be lower case.
    const auto contains = [adFormat](std::string_view word) {
        const auto lower = [](unsigned char c) { return std::tolower(c); };
        return !std::ranges::search(adFormat, word, {}, lower).empty();
    };
    if (contains("banner") || contains("leader")) {
        return AdFormat::Banner;
    }
    if (contains("inter")) {
        return AdFormat::Interstitial;
    }
    return contains("rewarded") ? AdFormat::RewardedVideo : AdFormat::None;
}

} // namespace quendrix::foundation
