/*
 * Gives the rest of the game one shared player record, reached through Instance. The accessors
 * keep no values of their own but go through StatKeys, so two callers see the same stat. The
 * exception is the coin figure for the shop, which is held in the record and follows the balance.
 * The stat tables are handed over first, then Load runs, and the profile sources are set before a
 * profile is asked for. The setters here mostly store what they are given, so ranges and links
 * between stats are up to the caller.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/state.h"
#include "player/kiv_player_data.h"

namespace quendrix::player {

// A declaration is enough here, as the class handles the type only by shared_ptr and reference.
// Inside the class the method DailyQuest hides this name, so the type is written
// player::DailyQuest there.
struct DailyQuest;

/// The player record: typed access to every stat of `StatKeys`. Lists are live, and are changed in place.
class PlayerData final : public KivPlayerData {
public:
    /// What the profile needs from the layers above.
    struct ProfileSources {
        /// The region of the player's regional board, when there is one.
        std::function<std::optional<std::string>()> boardRegion;
        // Left empty, it gives a profile whose upgrade levels are all 0.
        std::function<GameUpgrades()> upgrades;
    };

    // Load treats a stored name equal to this as a placeholder, whatever its case, and puts a
    // generated one in its place.
    static constexpr const char* DefaultPlayerName = "PLAYER";
    /// What a try-on id holds while nothing is tried on.
    static constexpr int InvalidCustomizationId = -1;

    // Stats and TmpStats go through this too, so asking for a table also brings the record into
    // being if it is not there yet.
    static PlayerData& Instance() { return engine::State<PlayerData>(); }
    /// The tables to hand to `PlayerStats` and `TempStats` before `Load`.
    static stats::StatTable& Stats() { return Instance()._stats; }
    static stats::StatTable& TmpStats() { return Instance()._tmpStats; }

    /// Gives a new player full energy and a name, and takes the region from the server when it answers.
    void Load() override;
    // This override always returns a value; the optional comes from the signature in the base
    // class. Each call builds a new profile, so a later change of hat or level does not reach one
    // already handed out.
    std::optional<player::PlayerProfile> PlayerProfile() const override;
    // Replaces both sources at once: a source left empty in the argument also clears the one set
    // before. What the functions capture must live as long as the record may call them.
    void SetProfileSources(ProfileSources sources) { _profileSources = std::move(sources); }

    // Leagues
    bool LeagueReady() const { return StatKeys::LeagueReady.Get(); }
    void SetLeagueReady(bool value) { StatKeys::LeagueReady.Set(value); }

    // Identity, level and results
    std::string PlayerName() const { return StatKeys::PlayerName.Get(); }
    // Stores the name as given; only the names that Load generates are put in upper case. A name
    // that begins with "guest" is replaced at the next Load.
    void SetPlayerName(const std::string& value) { StatKeys::PlayerName.Set(value); }
    std::string PlayerRegion() const { return StatKeys::PlayerRegion.Get(); }
    // The answer to the request made in Load can overwrite this later. In the profile, a region
    // from the regional board goes before it.
    void SetPlayerRegion(const std::string& value) { StatKeys::PlayerRegion.Set(value); }
    int Level() const { return StatKeys::Level.Get(); }
    // Leaves WinCountAtCurrentLevel as it is, so a caller that starts a new level has to set that
    // count itself.
    void SetLevel(int value) { StatKeys::Level.Set(value); }
    int WinCountAtCurrentLevel() const { return StatKeys::WinCountAtCurrentLevel.Get(); }
    // The count for the level and TotalWinCount are separate stats, and writing one does not move
    // the other.
    void SetWinCountAtCurrentLevel(int value) { StatKeys::WinCountAtCurrentLevel.Set(value); }
    int TotalWinCount() const { return StatKeys::TotalWinCount.Get(); }
    void SetTotalWinCount(int value) { StatKeys::TotalWinCount.Set(value); }
    int CurrentWinStreak() const { return StatKeys::WinStreakCount.Get(); }
    // Stored under WinStreakCount. QuestWinStreak and ConsecutiveWinCount are stats of their own,
    // so ending one streak does not end the others.
    void SetCurrentWinStreak(int value) { StatKeys::WinStreakCount.Set(value); }
    int QuestWinStreak() const { return StatKeys::QuestWinStreakCount.Get(); }
    void SetQuestWinStreak(int value) { StatKeys::QuestWinStreakCount.Set(value); }
    std::string TeamName() const { return StatKeys::TeamName.Get(); }
    void SetTeamName(const std::string& value) { StatKeys::TeamName.Set(value); }
    int PlayedMatchCount() const { return StatKeys::PlayedMatchCount.Get(); }
    void SetPlayedMatchCount(int value) { StatKeys::PlayedMatchCount.Set(value); }
    int CurrentLeagueMatchCount() const { return StatKeys::CurrentLeagueMatchCount.Get(); }
    void SetCurrentLeagueMatchCount(int value) { StatKeys::CurrentLeagueMatchCount.Set(value); }
    int ConsecutiveWinCount() const { return StatKeys::ConsecutiveWinCount.Get(); }
    // Does not clear ConsecutiveLoseCount; where a win should end a losing run, the caller writes
    // both.
    void SetConsecutiveWinCount(int value) { StatKeys::ConsecutiveWinCount.Set(value); }
    int ConsecutiveLoseCount() const { return StatKeys::ConsecutiveLoseCount.Get(); }
    void SetConsecutiveLoseCount(int value) { StatKeys::ConsecutiveLoseCount.Set(value); }
    bool PlayerTournamentTeamSelected() const { return StatKeys::PlayerTournamentTeamSelected.Get(); }
    // The flag is independent of the team: SetPlayerTournamentTeam does not raise it, and clearing
    // it leaves the team's name stored.
    void SetPlayerTournamentTeamSelected(bool value) { StatKeys::PlayerTournamentTeamSelected.Set(value); }
    std::string PlayerTournamentTeam() const { return StatKeys::PlayerTournamentTeam.Get(); }
    /// Stores it in lower case.
    void SetPlayerTournamentTeam(const std::string& value);

    // Settings
    bool Vibration() const { return StatKeys::Vibration.Get(); }
    void SetVibration(bool value) { StatKeys::Vibration.Set(value); }
    bool Sound() const { return StatKeys::Sound.Get(); }
    void SetSound(bool value) { StatKeys::Sound.Set(value); }
    /// A plain preference, which the server does not get.
    bool ShowBannerOnInternetStatusChanged() const;
    // Until this is first called, the getter answers true, because its fallback for a missing key
    // is 1.
    void SetShowBannerOnInternetStatusChanged(bool value);

    // Customisation
    List<int>& UnlockedBalls() const { return *StatKeys::UnlockedBalls.Get(); }
    // The method is const, yet the list can be changed through the reference, as the list belongs
    // to the stat and not to this object. To keep a separate copy, copy the list rather than bind
    // a reference to it.
    List<int>& UnlockedFields() const { return *StatKeys::UnlockedFields.Get(); }
    List<int>& UnlockedHats() const { return *StatKeys::UnlockedHats.Get(); }
    List<int>& UnlockedUniforms() const { return *StatKeys::UnlockedUniforms.Get(); }
    List<std::string>& UnlockedPacks() const { return *StatKeys::UnlockedPacks.Get(); }
    int CurrentBall() const { return StatKeys::CurrentBall.Get(); }
    // The setters for the current items do not look at the unlocked lists, so whether the player
    // owns the item is for the caller to check.
    void SetCurrentBall(int value) { StatKeys::CurrentBall.Set(value); }
    int CurrentField() const { return StatKeys::CurrentField.Get(); }
    void SetCurrentField(int value) { StatKeys::CurrentField.Set(value); }
    int CurrentHat() const { return StatKeys::CurrentHat.Get(); }
    void SetCurrentHat(int value) { StatKeys::CurrentHat.Set(value); }
    int CurrentUniform() const { return StatKeys::CurrentUniform.Get(); }
    // The profile lists this id under CustomizationTypes::Jersey; uniform and jersey are the same
    // item here.
    void SetCurrentUniform(int value) { StatKeys::CurrentUniform.Set(value); }
    int CurrentEnvironment() const { return StatKeys::CurrentEnvironment.Get(); }
    void SetCurrentEnvironment(int value) { StatKeys::CurrentEnvironment.Set(value); }
    std::string CurrentPack() const { return StatKeys::CurrentPack.Get(); }
    void SetCurrentPack(const std::string& value) { StatKeys::CurrentPack.Set(value); }
    ItemData TemporaryUnlock() const;
    // Holds a single item: storing another one replaces it.
    void SetTemporaryUnlock(const ItemData& value);

    // Tutorials
    bool TutorialPlayed() const { return StatKeys::TutorialPlayed.Get(); }
    void SetTutorialPlayed(bool value) { StatKeys::TutorialPlayed.Set(value); }
    int ShootTutorialHintShowTime() const { return StatKeys::ShootTutorialHintShowTime.Get(); }
    void SetShootTutorialHintShowTime(int value) { StatKeys::ShootTutorialHintShowTime.Set(value); }
    int SlideTutorialHintShowTime() const { return StatKeys::SlideTutorialHintShowTime.Get(); }
    void SetSlideTutorialHintShowTime(int value) { StatKeys::SlideTutorialHintShowTime.Set(value); }
    // Kept apart from TutorialPlayed: adding an entry here does not set that flag, nor does the
    // flag add an entry.
    List<std::string>& CompletedTutorials() const { return *StatKeys::CompletedTutorials.Get(); }

    // Coins and offline earnings
    float CurrencyAmount() const { return StatKeys::CurrencyAmount.Get(); }
    /// For `GameController::AddCoin` and `RemoveCoin` alone.
    void SetCurrencyAmount(float value);
    /// The balance as the shop shows it, which can lag behind a purchase. Every change of the balance resets it.
    float PremiumShopDisplayCoins();
    // Moves only the figure on show. With a balance of 500, passing 300 makes the shop show 300
    // while CurrencyAmount stays 500; SetCurrencyAmount(450) then brings both to 450. Passing 0
    // makes the next read take the balance.
    void SetPremiumShopDisplayCoins(float value) { _premShopDisplayCoins = value; }
    float CoinReward() const { return StatKeys::CoinReward.Get(); }
    // Only records the reward; the balance does not change until SetCurrencyAmount is called.
    void SetCoinReward(float value) { StatKeys::CoinReward.Set(value); }
    float OfflineCoins() const { return StatKeys::OfflineEarnings.Get(); }
    // Stored under OfflineEarnings, and like the reward it is not part of the balance.
    void SetOfflineCoins(float value) { StatKeys::OfflineEarnings.Set(value); }
    int OfflineWins() const { return StatKeys::OfflineWinCount.Get(); }
    void SetOfflineWins(int value) { StatKeys::OfflineWinCount.Set(value); }

    // Daily quests and energy
    /// A fresh copy of the stored set; null when there is none, or it is unusable.
    std::shared_ptr<player::DailyQuest> DailyQuest() const;
    // Writes the whole set as text. A quest changed in the copy from DailyQuest is not kept until
    // that copy is passed here.
    void SetDailyQuest(const player::DailyQuest& value);
    int Energy() const { return StatKeys::Energy.Get(); }
    // Does not cap the value at the configured maximum and does not touch LastEnergyRegenTime, so
    // a caller that regenerates energy keeps the two in step.
    void SetEnergy(int value) { StatKeys::Energy.Set(value); }
    engine::DateTime LastEnergyRegenTime() const { return StatKeys::LastEnergyRegenTime.Get(); }
    void SetLastEnergyRegenTime(engine::DateTime value) { StatKeys::LastEnergyRegenTime.Set(value); }

    // Item unlock and lootboxes
    bool OpenedFirstLootbox() const { return StatKeys::OpenedFirstLootbox.Get(); }
    void SetOpenedFirstLootbox(bool value) { StatKeys::OpenedFirstLootbox.Set(value); }
    int CurrentItemId() const { return StatKeys::CurrentItemId.Get(); }
    // The id and the type are two stats. A change to an item of another type needs both setters,
    // or the new id is read with the old type.
    void SetCurrentItemId(int value) { StatKeys::CurrentItemId.Set(value); }
    int CurrentItemType() const { return StatKeys::CurrentItemType.Get(); }
    // A plain int, not a CustomizationTypes, so the conversion falls to the caller.
    void SetCurrentItemType(int value) { StatKeys::CurrentItemType.Set(value); }
    int CurrentUnlockPercentage() const { return StatKeys::CurrentUnlockPercentage.Get(); }
    // Not limited to 0 to 100, and reaching 100 unlocks nothing by itself.
    void SetCurrentUnlockPercentage(int value) { StatKeys::CurrentUnlockPercentage.Set(value); }
    bool AllProgressItemsUnlocked() const { return StatKeys::AllProgressItemsUnlocked.Get(); }
    void SetAllProgressItemsUnlocked(bool value) { StatKeys::AllProgressItemsUnlocked.Set(value); }
    bool GotFirstItemToUnlock() const { return StatKeys::GotFirstItemToUnlock.Get(); }
    void SetGotFirstItemToUnlock(bool value) { StatKeys::GotFirstItemToUnlock.Set(value); }
    bool UnlockedFirstItem() const { return StatKeys::UnlockedFirstItem.Get(); }
    void SetUnlockedFirstItem(bool value) { StatKeys::UnlockedFirstItem.Set(value); }
    List<ItemData>& ProgressCompletedItems() const { return *StatKeys::ProgressCompletedItems.Get(); }

    // Shop, offers and daily allowances
    engine::DateTime StarterPackOfferExpireTime() const { return StatKeys::StarterPackOfferExpireTime.Get(); }
    // Only the moment is stored; comparing it with the clock is left to the reader of the date.
    void SetStarterPackOfferExpireTime(engine::DateTime value) { StatKeys::StarterPackOfferExpireTime.Set(value); }
    engine::DateTime RewardCooldownEndDate() const { return StatKeys::RewardCooldownEndDate.Get(); }
    void SetRewardCooldownEndDate(engine::DateTime value) { StatKeys::RewardCooldownEndDate.Set(value); }
    engine::DateTime DailyAdRewardCountRefreshDate() const { return StatKeys::DailyAdRewardCountRefreshDate.Get(); }
    // Unlike the daily free count, RewardAdClaimCount does not look at its date when read, so the
    // caller must compare this date and reset that count.
    void SetDailyAdRewardCountRefreshDate(engine::DateTime value) {
        StatKeys::DailyAdRewardCountRefreshDate.Set(value);
    }
    int RewardAdClaimCount() const { return StatKeys::DailyAdRewardClaimCount.Get(); }
    void SetRewardAdClaimCount(int value) { StatKeys::DailyAdRewardClaimCount.Set(value); }
    bool PurchasedContent() const { return StatKeys::PurchasedContent.Get(); }
    void SetPurchasedContent(bool value) { StatKeys::PurchasedContent.Set(value); }
    /// The first read of a new local day sets it back to 0.
    int UsedDailyFreeCount();
    // Does not stamp the day. If the last read was yesterday and 3 is stored today, the next read
    // finds a new day and returns 0. Call UsedDailyFreeCount first, then store the new count.
    void SetUsedDailyFreeCount(int value) { StatKeys::DailyFreeUsed.Set(value); }
    /// Makes the next read start a new day.
    void ResetDaily();

    // Upgrades
    int PlayedMatchCountWithoutUpgrade() const { return StatKeys::PlayedMatchCountWithoutUpgrade.Get(); }
    void SetPlayedMatchCountWithoutUpgrade(int value) { StatKeys::PlayedMatchCountWithoutUpgrade.Set(value); }
    int SpeedUpgradeLevel() const { return StatKeys::SpeedUpgradeLevel.Get(); }
    // The profile does not read these levels from here but takes a GameUpgrades from its upgrades
    // source, so a new level shows there only as far as that source reports it.
    void SetSpeedUpgradeLevel(int value) { StatKeys::SpeedUpgradeLevel.Set(value); }
    int ShootingPowerUpgradeLevel() const { return StatKeys::ShootingPowerUpgradeLevel.Get(); }
    void SetShootingPowerUpgradeLevel(int value) { StatKeys::ShootingPowerUpgradeLevel.Set(value); }
    int AgilityUpgradeLevel() const { return StatKeys::AgilityUpgradeLevel.Get(); }
    void SetAgilityUpgradeLevel(int value) { StatKeys::AgilityUpgradeLevel.Set(value); }
    int StrengthUpgradeLevel() const { return StatKeys::StrengthUpgradeLevel.Get(); }
    void SetStrengthUpgradeLevel(int value) { StatKeys::StrengthUpgradeLevel.Set(value); }
    int IncomeUpgradeLevel() const { return StatKeys::IncomeUpgradeLevel.Get(); }
    void SetIncomeUpgradeLevel(int value) { StatKeys::IncomeUpgradeLevel.Set(value); }

    // One-time migrations and rating
    bool LevelUnlocksMigrationComplete() const { return StatKeys::LevelUnlockMigrationComplete.Get(); }
    // Marks the step as done and nothing more. Set it after the migration's own changes, so that a
    // run cut short does not count as complete.
    void SetLevelUnlocksMigrationComplete(bool value) { StatKeys::LevelUnlockMigrationComplete.Set(value); }
    bool NewUpgradeSystemMigrationComplete() const { return StatKeys::NewUpgradeSystemMigrationComplete.Get(); }
    void SetNewUpgradeSystemMigrationComplete(bool value) { StatKeys::NewUpgradeSystemMigrationComplete.Set(value); }
    bool NewUpgradeSystemTutorialsMigrationComplete() const {
        return StatKeys::NewUpgradeSystemTutorialsMigrationComplete.Get();
    }
    void SetNewUpgradeSystemTutorialsMigrationComplete(bool value) {
        StatKeys::NewUpgradeSystemTutorialsMigrationComplete.Set(value);
    }
    bool RateUsDisplayed() const { return StatKeys::RateUsDisplayed.Get(); }
    // Separate from ShowRateUs below, which lasts for this run only; setting one does not change
    // the other.
    void SetRateUsDisplayed(bool value) { StatKeys::RateUsDisplayed.Set(value); }

    // For this run only
    std::int64_t LastMatchedPlayerId() const { return StatKeys::LastMatchedPlayerId.Get(); }
    void SetLastMatchedPlayerId(std::int64_t value) { StatKeys::LastMatchedPlayerId.Set(value); }
    bool ShowRateUs() const { return StatKeys::ShowRateUs.Get(); }
    void SetShowRateUs(bool value) { StatKeys::ShowRateUs.Set(value); }
    bool ShowSpecialOffer() const { return StatKeys::ShowSpecialOffer.Get(); }
    void SetShowSpecialOffer(bool value) { StatKeys::ShowSpecialOffer.Set(value); }
    int TryUniformId() const { return StatKeys::TryUniformId.Get(); }
    // Trying on leaves CurrentUniform as it is. Store InvalidCustomizationId to end it, since 0
    // does not mean that nothing is tried on.
    void SetTryUniformId(int value) { StatKeys::TryUniformId.Set(value); }
    int TryBallId() const { return StatKeys::TryBallId.Get(); }
    void SetTryBallId(int value) { StatKeys::TryBallId.Set(value); }
    int TryHatId() const { return StatKeys::TryHatId.Get(); }
    void SetTryHatId(int value) { StatKeys::TryHatId.Set(value); }
    bool FirstAttackCompleted() const { return StatKeys::FirstAttackCompleted.Get(); }
    void SetFirstAttackCompleted(bool value) { StatKeys::FirstAttackCompleted.Set(value); }
    int SpecialOfferDisplayCount() const { return StatKeys::SpecialOfferDisplayCount.Get(); }
    void SetSpecialOfferDisplayCount(int value) { StatKeys::SpecialOfferDisplayCount.Set(value); }

private:
    static stats::StatTable MakeStats();
    static stats::StatTable MakeTmpStats();

    // Both tables are built together with the record, which is why they can be handed out before
    // Load has run.
    stats::StatTable _stats = MakeStats();
    stats::StatTable _tmpStats = MakeTmpStats();
    // Both functions are empty until SetProfileSources is called, and PlayerProfile works in that
    // state too.
    ProfileSources _profileSources;
    // 0 means that the figure has yet to be taken from the balance.
    float _premShopDisplayCoins = 0;
};

} // namespace quendrix::player
