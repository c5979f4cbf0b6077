/*
 * Declares the keys of the player's values, each tying a value type to the text it is stored
 * under. Stored keys are registered in PlayerData::MakeStats and Temp keys in
 * PlayerData::MakeTmpStats, which also give start values and ranges, so a new key needs a row in
 * the matching table. Other code can subscribe to a key's Changed event, as
 * CustomizationController does with Level. The keys are static constants and hold no values
 * themselves.
 */
#pragma once

#include "player/records/item_data.h"
#include "player/records/reward_dto.h"
#include "stats/collection_stats.h"
#include "stats/stat_key.h"
#include "stats/stat_keys.h"

namespace quendrix::player {

/// Every value that the game keeps about the player. The texts are in saves and on the server, misspellings included.
/// Read and write through `PlayerData`; come here to subscribe: `StatKeys::Level.Changed()`.
struct StatKeys {
    // The type parameter fixes what kind of value the key has, so a change to it on an existing
    // key also concerns the values already saved.
    template <class Stat>
    using Stored = stats::StoredKey<Stat>;
    template <class Stat>
    using Temp = stats::TempKey<Stat>;
    /// The stats package names some of these values too; they share its texts.
    using Package = stats::StatKeys;

    // Base record
    static constexpr Stored<stats::BoolStat> IsVip{Package::IsVip};
    static constexpr Stored<stats::BoolStat> IsFirstSession{Package::IsFirstSession};
    static constexpr Stored<stats::BoolStat> IsAdsActive{Package::IsAdsActive};
    static constexpr Stored<stats::DateStat> RateUsGiftExpireKey{Package::RateUsGiftExpireKey};
    static constexpr Stored<stats::IntStat> TotalPlayCount{Package::TotalPlayCount};
    static constexpr Stored<stats::IntStat> TotalInterstitialCount{Package::TotalInterstitialCount};
    static constexpr Stored<stats::DateStat> SubscriptionEndDate{Package::SubscriptionEndDate};
    static constexpr Stored<stats::StringStat> ReceiptPrefKey{Package::ReceiptPrefKey};
    static constexpr Stored<stats::BoolStat> GameStart{Package::GameStart};
    // Entries are saved under the member names in RewardDTO::DescribeJson, so changing those texts
    // affects rewards still waiting in a save.
    static constexpr Stored<stats::ListStat<RewardDTO>> UnclaimedRewards{Package::UnclaimedRewards};
    static constexpr Stored<stats::ListStat<int>> LeagueIds{"LeagueIds"};
    static constexpr Stored<stats::BoolStat> LeagueReady{"LeagueReady"};
    static constexpr Stored<stats::BoolStat> RateUsShown{Package::RateUsShown};

    // Identity, level and results
    static constexpr Stored<stats::StringStat> PlayerName{"PlayerName"};
    // Starts as the text "NaN", so a test for an empty text does not tell whether a region has
    // been set.
    static constexpr Stored<stats::StringStat> PlayerRegion{"PlayerRegion"};
    // A change can make CustomizationController unlock items while lootboxes are off, so writing
    // this value has effects beyond the number.
    static constexpr Stored<stats::IntStat> Level{"Level"};
    static constexpr Stored<stats::IntStat> WinCountAtCurrentLevel{"WinCountAtCurrentLevel"};
    static constexpr Stored<stats::IntStat> TotalWinCount{"TotalWinCount"};
    static constexpr Stored<stats::IntStat> WinStreakCount{"WinStreakCount"};
    // Kept apart from WinStreakCount, so that drawing a quest with RequireStreak can restart the
    // quest streak without touching the general one.
    static constexpr Stored<stats::IntStat> QuestWinStreakCount{"QuestWinStreakCount"};
    static constexpr Stored<stats::StringStat> TeamName{"TeamName"};
    static constexpr Stored<stats::IntStat> PlayedMatchCount{"PlayedMatchCount"};
    static constexpr Stored<stats::IntStat> CurrentLeagueMatchCount{"CurrentLeagueMatchCount"};
    // Unlike the counts around it, this may be negative, and it starts at 200.
    static constexpr Stored<stats::FloatStat> WinScore{"WinScore"};
    static constexpr Stored<stats::IntStat> ConsecutiveWinCount{"ConsecutiveWinCount"};
    static constexpr Stored<stats::IntStat> ConsecutiveLoseCount{"ConsecutiveLoseCount"};
    static constexpr Stored<stats::BoolStat> PlayerTournamentTeamSelected{"PlayerTournamentTeamSelected"};
    static constexpr Stored<stats::StringStat> PlayerTournamentTeam{"PlayerTournamentTeam"};

    // Settings
    static constexpr Stored<stats::BoolStat> Vibration{Package::Vibration};
    static constexpr Stored<stats::BoolStat> Sound{"Sound"};

    // Customisation
    static constexpr Stored<stats::ListStat<int>> UnlockedBalls{"UnlockedBalls"};
    // The ball, field, hat and uniform lists each start with id 0 in them.
    static constexpr Stored<stats::ListStat<int>> UnlockedFields{"UnlockedFields"};
    static constexpr Stored<stats::ListStat<int>> UnlockedHats{"UnlockedHats"};
    static constexpr Stored<stats::ListStat<int>> UnlockedUniforms{"UnlockedUniforms"};
    // Packs are named by texts, not numbers, and the table gives this list no starting entry.
    static constexpr Stored<stats::ListStat<std::string>> UnlockedPacks{"UnlockedPacks"};
    static constexpr Stored<stats::IntStat> CurrentBall{"CurrentBall"};
    static constexpr Stored<stats::IntStat> CurrentField{"CurrentField"};
    static constexpr Stored<stats::IntStat> CurrentHat{"CurrentHat"};
    static constexpr Stored<stats::IntStat> CurrentUniform{"CurrentUniform"};
    static constexpr Stored<stats::IntStat> CurrentEnvironment{"CurrentEnvironment"};
    static constexpr Stored<stats::StringStat> CurrentPack{"CurrentPack"};
    // Holds one ItemData as JSON text. It starts as a default ItemData, so it is not empty before
    // first use.
    static constexpr Stored<stats::StringStat> TemporaryUnlock{"TemporaryUnlock"};

    // Tutorials
    static constexpr Stored<stats::BoolStat> TutorialPlayed{"TutorialPlayed"};
    // The text says Tackle where the member says Shoot. Saves go by the text, so changing it would
    // cut off the stored value.
    static constexpr Stored<stats::IntStat> ShootTutorialHintShowTime{"TackleTutorialHintShowTime"};
    static constexpr Stored<stats::IntStat> SlideTutorialHintShowTime{"SlideTutorialHintShowTime"};
    static constexpr Stored<stats::ListStat<std::string>> CompletedTutorials{"CompletedTutorials"};

    // Coins and offline earnings
    static constexpr Stored<stats::FloatStat> CurrencyAmount{"CurrencyAmount"};
    static constexpr Stored<stats::FloatStat> CoinReward{"CoinReward"};
    static constexpr Stored<stats::FloatStat> OfflineEarnings{"OfflineEarnings"};
    static constexpr Stored<stats::IntStat> OfflineWinCount{"OfflineWinCount"};

    // Daily quests and energy
    static constexpr Stored<stats::StringStat> DailyQuest{"DailyQuest"};
    static constexpr Stored<stats::IntStat> Energy{"Energy"};
    static constexpr Stored<stats::DateStat> LastEnergyRegenTime{"LastEnergyRegenTime"};

    // Item unlock and lootboxes
    static constexpr Stored<stats::BoolStat> OpenedFirstLootbox{"OpenedFirstLootbox"};
    static constexpr Stored<stats::IntStat> CurrentItemId{"CurrentItemId"};
    // Goes with CurrentItemId, because an id alone is ambiguous: id 0 is in the ball, field, hat
    // and uniform lists alike.
    static constexpr Stored<stats::IntStat> CurrentItemType{"CurrentItemType"};
    static constexpr Stored<stats::IntStat> CurrentUnlockPercentage{"CurrentUnlockPercentage"};
    static constexpr Stored<stats::BoolStat> AllProgressItemsUnlocked{"AllProgressItemsUnlocked"};
    static constexpr Stored<stats::BoolStat> GotFirstItemToUnlock{"GotFirstItemToUnlock"};
    static constexpr Stored<stats::BoolStat> UnlockedFirstItem{"UnlockedFirstItem"};
    // UnlockItem takes an item out of this list when TapTimingGameOverEnabled is set, even if the
    // item was already unlocked.
    static constexpr Stored<stats::ListStat<ItemData>> ProgressCompletedItems{"ProgressCompletedItems"};

    // Shop, offers and daily allowances
    static constexpr Stored<stats::DateStat> StarterPackOfferExpireTime{"LastDisplayedStarterPackRemainingTime"};
    // As with StarterPackOfferExpireTime above, the stored text differs from the member's name.
    // Search for the text when looking into a save, and keep it when renaming the member.
    static constexpr Stored<stats::DateStat> RewardCooldownEndDate{"PremiumShopRewardedTimerEndDate"};
    static constexpr Stored<stats::DateStat> DailyAdRewardCountRefreshDate{"DailyAdRewardCountRefreshTime"};
    static constexpr Stored<stats::IntStat> DailyAdRewardClaimCount{"DailyAdRewardClaimCount"};
    static constexpr Stored<stats::BoolStat> PurchasedContent{"PurchasedContent"};
    static constexpr Stored<stats::IntStat> DailyFreeUsed{"DailyFreeUsed"};
    // Starts at the time the table is built, while the other dates are given no start value.
    static constexpr Stored<stats::DateStat> LastFreeDailyResetyDate{"LastFreeDailyResetyDate"};

    // Upgrades
    static constexpr Stored<stats::IntStat> PlayedMatchCountWithoutUpgrade{"PlayedMatchCountWithoutUpgrade"};
    static constexpr Stored<stats::IntStat> SpeedUpgradeLevel{"SpeedUpgradeLevel"};
    static constexpr Stored<stats::IntStat> ShootingPowerUpgradeLevel{"ShootingPowerUpgradeLevel"};
    static constexpr Stored<stats::IntStat> AgilityUpgradeLevel{"AgilityUpgradeLevel"};
    static constexpr Stored<stats::IntStat> StrengthUpgradeLevel{"StrengthUpgradeLevel"};
    static constexpr Stored<stats::IntStat> IncomeUpgradeLevel{"IncomeUpgradeLevel"};

    // One-time migrations and rating
    static constexpr Stored<stats::BoolStat> LevelUnlockMigrationComplete{"LevelUnlockMigrationComplete"};
    // Each migration has its own flag, so one can be done while another is still to run.
    static constexpr Stored<stats::BoolStat> NewUpgradeSystemMigrationComplete{"NewUpgradeSystemMigrationComplete"};
    static constexpr Stored<stats::BoolStat> NewUpgradeSystemTutorialsMigrationComplete{
        "NewUpgradeSystemTutorialsMigrationComplete"};
    // A separate value from RateUsShown, under its own text, so setting one leaves the other
    // alone.
    static constexpr Stored<stats::BoolStat> RateUsDisplayed{"RateUsDisplayed"};

    // For this run only
    static constexpr Temp<stats::LongStat> LastMatchedPlayerId{"LastMatchedPlayerId"};
    static constexpr Temp<stats::BoolStat> ShowRateUs{"ShowRateUs"};
    static constexpr Temp<stats::BoolStat> ShowSpecialOffer{"ShowSpecialOffer"};
    // The three Try ids start at PlayerData::InvalidCustomizationId. Compare with that constant,
    // not with 0, which is an id in the unlocked lists.
    static constexpr Temp<stats::IntStat> TryUniformId{"TryUniformId"};
    static constexpr Temp<stats::IntStat> TryBallId{"TryBallId"};
    static constexpr Temp<stats::IntStat> TryHatId{"TryHatId"};
    static constexpr Temp<stats::BoolStat> FirstAttackCompleted{"FirstAttackCompleted"};
    static constexpr Temp<stats::IntStat> SpecialOfferDisplayCount{"SpecialOfferDisplayCount"};

    // Reserved: no stat is registered under these.
    static constexpr std::string_view ItemProgressDataList = "ItemProgressDataList";
    // Both are bare texts without a value type, so they cannot be used like the keys above.
    static constexpr std::string_view ItemsVideoRequire = "ItemsVideoRequire";
};

} // namespace quendrix::player
