/*
 * Builds the two tables that register the player's values: MakeStats for the stored keys and
 * MakeTmpStats for those of one run. Each row binds a StatKeys entry to its start value and, for a
 * number, its range. Flags and texts give just a start value, numbers give a lower and an upper
 * bound, and lists may give JSON text. A new key in StatKeys needs its row here.
 */
#include <limits>

#include "player/player_data.h"

// A number starts at its lower bound unless a third value follows.
namespace quendrix::player {
namespace {

// Stands for no limit of its own: the bound is whatever the type can hold.
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr float kMaxFloat = std::numeric_limits<float>::max();

} // namespace

stats::StatTable PlayerData::MakeStats() {
    // In the order of the exported player data.
    stats::StatTable table;
    table.Add(StatKeys::IsVip, false);
    table.Add(StatKeys::IsFirstSession, true);
    table.Add(StatKeys::IsAdsActive, true);
    table.Add(StatKeys::RateUsGiftExpireKey);
    table.Add(StatKeys::TotalPlayCount, 0, kMaxInt);
    table.Add(StatKeys::TotalInterstitialCount, 0, kMaxInt);
    table.Add(StatKeys::SubscriptionEndDate);
    table.Add(StatKeys::ReceiptPrefKey, "");
    table.Add(StatKeys::GameStart, false);
    table.Add(StatKeys::UnclaimedRewards);
    table.Add(StatKeys::LeagueIds);
    table.Add(StatKeys::LeagueReady, false);
    table.Add(StatKeys::RateUsShown, false);
    table.Add(StatKeys::PlayerName, PlayerData::DefaultPlayerName);
    table.Add(StatKeys::PlayerRegion, "NaN");
    // Levels count from 1, which keeps the Level() - 1 passed by QueueUnlockPopup at 0 or more.
    table.Add(StatKeys::Level, 1, kMaxInt);
    table.Add(StatKeys::WinCountAtCurrentLevel, 0, kMaxInt);
    table.Add(StatKeys::TotalWinCount, 0, kMaxInt);
    table.Add(StatKeys::WinStreakCount, 0, kMaxInt);
    table.Add(StatKeys::QuestWinStreakCount, 0, kMaxInt);
    // Stands before TeamName although StatKeys lists it under the settings. Rows follow the export
    // order, so do not sort them to match the keys.
    table.Add(StatKeys::Vibration, true);
    table.Add(StatKeys::TeamName, "TEAM");
    // A list's start value is JSON text: "[0]" is a list holding just id 0.
    table.Add(StatKeys::UnlockedBalls, "[0]");
    table.Add(StatKeys::UnlockedFields, "[0]");
    table.Add(StatKeys::UnlockedHats, "[0]");
    table.Add(StatKeys::UnlockedUniforms, "[0]");
    table.Add(StatKeys::UnlockedPacks);
    table.Add(StatKeys::CurrentBall, 0, kMaxInt);
    table.Add(StatKeys::CurrentField, 0, kMaxInt);
    // The one Current number whose range begins at 1, so it also starts at 1.
    table.Add(StatKeys::CurrentHat, 1, kMaxInt);
    table.Add(StatKeys::CurrentUniform, 0, kMaxInt);
    table.Add(StatKeys::CurrentEnvironment, 0, kMaxInt);
    table.Add(StatKeys::CurrentPack, "");
    table.Add(StatKeys::TutorialPlayed, false);
    table.Add(StatKeys::PlayedMatchCount, 0, kMaxInt);
    table.Add(StatKeys::CurrentLeagueMatchCount, 0, kMaxInt);
    table.Add(StatKeys::ShootTutorialHintShowTime, 0, kMaxInt);
    table.Add(StatKeys::SlideTutorialHintShowTime, 0, kMaxInt);
    table.Add(StatKeys::CurrencyAmount, 0.0F, kMaxFloat);
    table.Add(StatKeys::DailyQuest, "");
    table.Add(StatKeys::Energy, 0, kMaxInt);
    table.Add(StatKeys::LastEnergyRegenTime);
    table.Add(StatKeys::Sound, true);
    // Without the third value the score would start at -kMaxFloat. It starts at 200 and may fall
    // below 0.
    table.Add(StatKeys::WinScore, -kMaxFloat, kMaxFloat, 200.0F);
    table.Add(StatKeys::ConsecutiveWinCount, 0, kMaxInt);
    table.Add(StatKeys::ConsecutiveLoseCount, 0, kMaxInt);
    table.Add(StatKeys::CoinReward, 0.0F, kMaxFloat);
    table.Add(StatKeys::OpenedFirstLootbox, false);
    table.Add(StatKeys::CurrentItemId, 0, kMaxInt);
    table.Add(StatKeys::CurrentItemType, 0, kMaxInt);
    // The one number here with an upper bound below its type's maximum.
    table.Add(StatKeys::CurrentUnlockPercentage, 0, 100);
    table.Add(StatKeys::AllProgressItemsUnlocked, false);
    table.Add(StatKeys::GotFirstItemToUnlock, false);
    table.Add(StatKeys::UnlockedFirstItem, false);
    table.Add(StatKeys::StarterPackOfferExpireTime);
    table.Add(StatKeys::PlayedMatchCountWithoutUpgrade, 0, kMaxInt);
    table.Add(StatKeys::ProgressCompletedItems);
    table.Add(StatKeys::LevelUnlockMigrationComplete, false);
    table.Add(StatKeys::NewUpgradeSystemMigrationComplete, false);
    table.Add(StatKeys::NewUpgradeSystemTutorialsMigrationComplete, false);
    table.Add(StatKeys::RewardCooldownEndDate);
    table.Add(StatKeys::DailyAdRewardCountRefreshDate);
    table.Add(StatKeys::DailyAdRewardClaimCount, 0, kMaxInt);
    table.Add(StatKeys::PurchasedContent, false);
    table.Add(StatKeys::DailyFreeUsed, 0, kMaxInt);
    // Evaluated when MakeStats runs, so the start value differs from run to run. The row takes
    // ticks, not a DateTime.
    table.Add(StatKeys::LastFreeDailyResetyDate, engine::DateTime::Now().Ticks());
    table.Add(StatKeys::SpeedUpgradeLevel, 0, kMaxInt);
    table.Add(StatKeys::ShootingPowerUpgradeLevel, 0, kMaxInt);
    table.Add(StatKeys::AgilityUpgradeLevel, 0, kMaxInt);
    table.Add(StatKeys::StrengthUpgradeLevel, 0, kMaxInt);
    table.Add(StatKeys::IncomeUpgradeLevel, 0, kMaxInt);
    table.Add(StatKeys::OfflineEarnings, 0.0F, kMaxFloat);
    table.Add(StatKeys::OfflineWinCount, 0, kMaxInt);
    table.Add(StatKeys::CompletedTutorials);
    table.Add(StatKeys::RateUsDisplayed, false);
    table.Add(StatKeys::PlayerTournamentTeamSelected, false);
    table.Add(StatKeys::PlayerTournamentTeam, "");
    // The start value is a default ItemData as JSON, so the text has the shape of an item before
    // anything is stored.
    table.Add(StatKeys::TemporaryUnlock, engine::ToFlatJson(ItemData()));
    return table;
}

stats::StatTable PlayerData::MakeTmpStats() {
    stats::StatTable table;
    // The range covers all 64-bit numbers, so -1 is given as the start; otherwise it would be the
    // smallest of them.
    table.Add(StatKeys::LastMatchedPlayerId, std::numeric_limits<std::int64_t>::min(),
              std::numeric_limits<std::int64_t>::max(), -1);
    table.Add(StatKeys::ShowRateUs, false);
    table.Add(StatKeys::ShowSpecialOffer, false);
    // The lower bound doubles as the start value, so these three ids begin as
    // InvalidCustomizationId.
    table.Add(StatKeys::TryUniformId, PlayerData::InvalidCustomizationId, kMaxInt);
    table.Add(StatKeys::TryBallId, PlayerData::InvalidCustomizationId, kMaxInt);
    table.Add(StatKeys::TryHatId, PlayerData::InvalidCustomizationId, kMaxInt);
    table.Add(StatKeys::FirstAttackCompleted, false);
    table.Add(StatKeys::SpecialOfferDisplayCount, 0, kMaxInt);
    return table;
}

} // namespace quendrix::player
