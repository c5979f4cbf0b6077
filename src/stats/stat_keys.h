/*
 * Holds the stat keys as compile-time string views, so that code shares one constant per key. Each
 * view points at a string literal, which lasts as long as the program; that matters because
 * StatKey keeps the view it is given and copies no text. Editing a literal changes the key itself,
 * so values saved under the old text are no longer found under the new one.
 */
#pragma once

#include <string_view>

namespace quendrix::stats {

/// The keys that the stats package names. The text is the stored form, and does not always follow the constant.
struct StatKeys {
    static constexpr std::string_view IsVip = "IsVip";
    // Here the text drops the prefix of the constant, so a search of saved data must look for
    // "FirstSession".
    static constexpr std::string_view IsFirstSession = "FirstSession";
    static constexpr std::string_view IsAdsActive = "Ads";
    static constexpr std::string_view InitialLaunchTime = "InitialLaunchTime";
    static constexpr std::string_view SubscriptionEndDate = "SubsEndDate";
    static constexpr std::string_view LastActiveAt = "LastActiveAt";
    static constexpr std::string_view TotalPlayCount = "TotalPlayCount";
    static constexpr std::string_view TotalInterstitialCount = "TotalInterstitialCount";
    static constexpr std::string_view AdjustIdUpdated = "AdjustIdUpdated";
    static constexpr std::string_view GameStart = "GameStart";
    static constexpr std::string_view PushRegistered = "PushRegistered";
    static constexpr std::string_view PushSubscribed = "PushSubscribed";
    static constexpr std::string_view PushAsked = "PushAsked";
    static constexpr std::string_view PushToken = "PushToken";
    static constexpr std::string_view OneSignalId = "OneSignalId";
    static constexpr std::string_view PushTokenSent = "PushTokenSent";
    static constexpr std::string_view UnclaimedRewards = "UnclaimedRewards";
    // This text, like those of the next two constants, leaves off the ending "Key" or "PrefKey".
    static constexpr std::string_view ReceiptPrefKey = "Receipt";
    static constexpr std::string_view AdjustIdKey = "AdjustId";
    static constexpr std::string_view RateUsGiftExpireKey = "RateUsGift";
    static constexpr std::string_view AbTestId = "AbTestId";
    static constexpr std::string_view AbTestGroup = "AbTestGroup";
    static constexpr std::string_view RateUsShown = "RateUsShown";
    static constexpr std::string_view Vibration = "Vibration";
};

} // namespace quendrix::stats
