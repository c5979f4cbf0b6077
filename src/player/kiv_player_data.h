#pragma once

#include <optional>
#include <string>

#include "player/records/player_profile.h"
#include "player/stat_keys.h"

namespace quendrix::player {

/// The part of the player record that any game has: subscription, adverts, play counts, rating, rewards, leagues.
class KivPlayerData : public engine::Tracked {
public:
    template <class T>
    using List = foundation::ObservableList<T>;

    /// Where the player came from, for integrations to fill. It is not saved.
    struct Attribution {
        bool IsAdvertisingIdReceived = false;
        bool IsTrackingEnabled = false;
        std::string RefSource;
        std::string RefCampaign;
        std::string RefAdGroup;
        std::string RefCreative;
        std::string CrossPromotionId;
        std::string CrossPromotionSource;
    };

    static engine::Event<>& KivPlayerDataLoaded();
    /// With the id, and whether tracking is enabled.
    static engine::Event<const std::string&, bool>& AdvertisingIdReceived();

    /// Call once, after the stats are loaded.
    virtual void Load();
    virtual std::optional<player::PlayerProfile> PlayerProfile() const { return std::nullopt; }

    /// True for the whole of the first run of an installation, from `Load` on.
    static bool IsFirstSession();
    /// A debugging switch: set before `Load`, it makes this run count as the first.
    static bool& SimulateFirstSession();

    static Attribution& Referral();
    /// "Organic" when there is none.
    static std::string GetNonEmptyRefSource();
    static bool IsDeeplinkMode();

    static bool IsVip() { return StatKeys::IsVip.Get(); }
    /// `expireDate` is in ticks. Ending the subscription deletes its stored date and receipt.
    void SetVipState(bool isVip, const std::string& receipt, std::int64_t expireDate);
    std::string Receipt() const { return StatKeys::ReceiptPrefKey.Get(); }
    void SetReceipt(const std::string& value) { StatKeys::ReceiptPrefKey.Set(value); }

    /// False for a VIP, whatever was set.
    static bool IsAdsActive() { return StatKeys::IsAdsActive.Get() && !IsVip(); }
    static void SetIsAdsActive(bool value) { StatKeys::IsAdsActive.Set(value); }
    int TotalInterstitialCount() const { return StatKeys::TotalInterstitialCount.Get(); }
    void SetTotalInterstitialCount(int value) { StatKeys::TotalInterstitialCount.Set(value); }

    int TotalPlayCount() const { return StatKeys::TotalPlayCount.Get(); }
    void SetTotalPlayCount(int value) { StatKeys::TotalPlayCount.Set(value); }
    /// The matches played since `Load`.
    int SessionPlayCount() const { return TotalPlayCount() - _totalPlayCountAtSessionStart.Get(); }
    static bool GameStartTracked() { return StatKeys::GameStart.Get(); }
    static void SetGameStartTracked(bool value) { StatKeys::GameStart.Set(value); }

    static bool RateUsShown() { return StatKeys::RateUsShown.Get(); }
    static void SetRateUsShown(bool value) { StatKeys::RateUsShown.Set(value); }
    static engine::DateTime RateUsGiftExpireDate() { return StatKeys::RateUsGiftExpireKey.Get(); }
    static void SetRateUsGiftExpireDate(engine::DateTime value) { StatKeys::RateUsGiftExpireKey.Set(value); }
    static bool IsRateUsGiftActive() { return RateUsGiftExpireDate() > engine::DateTime::UtcNow(); }

    static List<RewardDTO>& UnclaimedRewards() { return *StatKeys::UnclaimedRewards.Get(); }
    static List<int>& LeagueIds() { return *StatKeys::LeagueIds.Get(); }
    /// Not saved.
    static int DeltaScore();
    static void SetDeltaScore(int value);

protected:
    KivPlayerData() = default;

private:
    stats::Obscured<int> _totalPlayCountAtSessionStart{0};
};

} // namespace quendrix::player
