#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/state.h"
#include "engine/values/ordered_map.h"
#include "engine/values/time_span.h"
#include "gm_client/settings/remote_variable.h"
#include "player/config/default_texts.h"
#include "player/config/iap_products.h"
#include "player/records/game_upgrades.h"

namespace quendrix::player {

enum class MatchType { Score, Time, ScoreAndTime };
enum class InputType { LocalJoystick, ScreenSpace };

/// Every tunable of the game, declared once with its remote key and built-in default. Read a value at the moment of
/// use: the server's settings can arrive at any time. Durations are in seconds unless they say otherwise.
class GameConfig {
public:
    using RemoteBool = gm_client::RemoteBool;
    using RemoteInt = gm_client::RemoteInt;
    using RemoteFloat = gm_client::RemoteFloat;
    using RemoteString = gm_client::RemoteString;

    enum class QualityLevel { Low, Medium, High };

    struct IntRange {
        int start;
        int length;
    };

    /// For the application's state store; use `Instance`.
    GameConfig();
    ~GameConfig();
    static GameConfig& Instance() { return engine::State<GameConfig>(); }

    /// The game-management server's base address, with no trailing slash.
    static std::string KivReportingServerUrl();

    bool IsSubscriptionModeActive() const { return _isSubscriptionModeActive; }
    bool IsAdsActive() const { return true; }
    /// The device vibrates for an intensity at or above this.
    int HandHeldVibrationThreshold() const { return 2; }
    /// The first read that is not zero fixes it for the rest of the run.
    engine::TimeSpan PremiumRewardedCooldown();
    float EarnedCoinMultiplier() const;
    bool TutorialTextOnPlayer() const { return !FramingCameraEnabled; }

    /// False until `CacheLootboxEnabledState` copies the remote switch.
    bool LootboxesEnabled() const { return _lootboxesEnabledNow; }
    void SetLootboxesEnabled(bool enabled) { _lootboxesEnabledNow = enabled; }
    void CacheLootboxEnabledState() { _lootboxesEnabledNow = _lootboxesEnabled; }
    /// Switches lootboxes off for the rest of the run, and raises `LootboxesDisabled`.
    void LateInitializeDisableLootBox();
    /// How the lootbox controller, which stands above this layer, hears that it must let go.
    engine::Event<>& LootboxesDisabled() { return _lootboxesDisabled; }

    // General, platform and store
    RemoteBool AdmixEnabled{"admixEnabledForAndroid", false};
    const engine::OrderedMap<std::string, IapProduct> IapProducts = MakeProductTable();
    const std::map<std::string, std::string> OfferIdToPackIdDictionary{};
    const std::map<std::string, std::string> PushNotificationTemplates{{"Test", ""}, {"HourlyReward", ""}};
    /// Empty in a build that has no advert network or attribution service behind it.
    static constexpr std::string_view AdmobApplicationIdentifier{};
    static constexpr std::string_view RawUniversalLink{};
    RemoteBool CrossPromotionEnabled{"cpEnabled", false};
    static constexpr std::string_view AppScheme = "quendrixplay";
    const bool FpsDebugEnabled = false;
    const int FpsSDDeltaCoef = 3;

    // Premium shop
    RemoteBool PSNotEnoughCoinsAlternative{"psAlternativeNotEnoughCoins", false};
    RemoteInt PSEquipmentGroup{"psEquipmentGroup", 1};
    RemoteInt PSStarterPackStyle{"psStarterPackStyle", 0};
    RemoteInt PSDisplayLevel{"psDisplayLevel", 4};
    RemoteInt StarterPackDisplayLevel{"starterPackDisplayLevel", 3};
    RemoteInt PSOfferMultiplier{"psOfferValue", 4};
    RemoteInt PremiumRewardedCoinAmount{"psRewardedCoin", 1000};
    RemoteString PSProductsMetadata{"premiumProducts", defaults::kPremiumProducts};
    RemoteFloat PSOfferPrice{"psOfferPrice", 2.99F};
    RemoteFloat PSSantaOfferPrice{"psSantaOfferPrice", 4.99F};
    RemoteFloat PSHalloweenOfferPrice{"psHalloweenOfferPrice", 4.99F};
    RemoteInt PSDailyRewardCount{"psDailyCount", 5};
    RemoteInt PSDailyFreeCoinCount{"psFreeCoinCount", 5};
    RemoteInt PSOfferCoin{"psOfferCoin", 100000};
    RemoteFloat PSPackDefaultPrice{"psPackDefaultPrice", 5.99F};
    RemoteBool MSACountdownEnabled{"msaCountdownEnabled", false};

    // Upgrades, item unlocks and lootboxes
    const bool UseMockUpgrades = false;
    const bool UpgradesEnabled = true;
    RemoteInt UpgradeLevelRequirement{"upgradeLevelRequirement", 5};
    RemoteInt UpgradeLevelRequirementNewSystem{"upgradeLevelRequirementNewSystem", 3};
    RemoteString UpgradesMetaData{"upgradesMetaData", defaults::kUpgradesMetaData};
    RemoteString UpgradeBasePriceList{"upgradeBasePriceList", defaults::kUpgradeBasePrices};
    RemoteFloat HomeBotFactor{"homeBotFactor", 0.8F};
    RemoteFloat AwayBotFactor{"awayBotFactor", 0.8F};
    RemoteFloat BaseUpgradeEffect{"baseUpgradeEffect", 1};
    const GameUpgrades MockUpgrades{2, 2, 2, 10, 2};
    RemoteBool NewUpgradeSystemEnabled{"newUpgradeSystemEnabled", false};
    RemoteFloat NewUpgradeSystemMaxValueMultiplier{"nusMaxValueMultiplier", 1.3F};
    RemoteInt NewUpgradeSystemMaxLevel{"nusMaxLevel", 100, gm_client::IsPositive};
    RemoteInt NewUpgradeSystemFreeUpgradeInterval{"nusFreeUpgradeInterval", 5};
    RemoteFloat NewUpgradeSystemEarnedCoinMultiplier{"nusEarnedCoinMultiplier", 0.2F};
    RemoteInt NewUpgradeSystemEarnedBaseCoin{"nusEarnedBaseCoin", 100};
    RemoteInt ItemUnlockPercentagePerGame{"itemUnlockPercentagePerGame", 25};
    RemoteString ItemUnlockProgressList{"itemUnlockProgressList", defaults::kProgressItems};
    RemoteString ItemUnlockPricedList{"itemUnlockPricedList", defaults::kPricedItems};
    RemoteString ItemUnlockRewardedList{"itemUnlockRewardedList", defaults::kRewardedItems};

    // Game over and adverts
    RemoteInt GameOverMultiplyAmount{"", 2};
    RemoteInt AdCoolDownTime{"", 5};
    RemoteInt RewardedCoinMultiplier{"", 3};
    RemoteBool TapTimingGameOverEnabled{"tapTimingGameOverEnabled", false};

    // Coins, tutorial hints and quests
    const int DebugDailyQuestDuration = 1;
    const bool EasyQuests = false;
    RemoteFloat BaseCoin{"baseCoin", 95};
    RemoteFloat CoinRankMultiplier{"coinRankMultiplier", 0.11F};
    RemoteFloat UpgradeCoinRankMultiplier{"upgradeCoinRankMultiplier", 0.06F};
    RemoteFloat LeagueRewardMultiplier{"leagueRewardMultiplier", 3};
    /// Coins, by item tier.
    RemoteString TierPrices{"tierPrices", "0,1000,3000,7500,25000,75000"};
    RemoteInt ShootTutorialHintMaxShowTime{"", 2};
    RemoteInt SlideTutorialHintMaxShowTime{"", 3};
    RemoteBool ShowProfileVsScreen{"showProfileVsScreen", false};
    const int DailyQuestCount = 3;
    /// By quest difficulty.
    const std::array<int, 3> QuestRewardMultipliers{2, 3, 5};
    const float MinQuestSaveInterval = 15;

    // Leaderboard and league
    RemoteBool LeaderboardEnabled{"leaderboardEnabled", true};
    RemoteBool MultiplyEarnedScore{"multiplyEarnedScore", true};
    const int LeagueWinScore = 3;
    const int LeagueDrawScore = 1;
    RemoteInt LeaderboardLevelRequirement{"leaderboardLevelRequirement", 4};
    /// Opponents come from this many ranks above the player, down to the lower limit.
    RemoteInt VsUpperLimit{"vsUpperLimit", 6};
    RemoteInt VsLowerLimit{"vsLowerLimit", -6};
    const float RefreshExpiredLeaderboardInternal = 60;
    const float LeaderboardDataExpireDuration = 60;
    const float LeaderboardDataReceiveTimeout = 5;

    // Sound, energy and notification colours
    const bool SoundsEnabled = true;
    const bool MusicEnabled = false;
    const float MainMenuMusicVolume = 0.6F;
    const float MainMenuMusicVolumeOnShop = 0.35F;
    const float InGameMusicVolume = 0.35F;
    const float StadiumAmbianceVolume = 0.5F;
    RemoteBool EnableEnergy{"enableEnergy", false};
    RemoteInt MaxEnergy{"maxEnergy", 10, gm_client::IsPositive};
    /// Minutes for one unit.
    RemoteFloat EnergyRegenTime{"energyRegenTime", 15, gm_client::IsPositive};
    RemoteInt RewardedEnergyAmount{"rewardedEnergyAmount", 3};
    const std::string AndoridLedColor = "#FF048DFF";
    const std::string AndoridAccentColor = "#FF048DFF";

    // Menus, popups and starter pack
    RemoteBool AlternativeMenuEnabled{"newMenu", true};
    RemoteBool UnlockPopupShopEnabled{"unlockPopupShopEnabled", false};
    const bool LeaderboardProgressPopupEnabled = true;
    RemoteBool ShowHomeButtonAfterLevelUp{"showHomeButtonAfterLevelUp", true};
    RemoteBool ShowInMainMenu{"showSpInMainMenu", false};
    RemoteInt RateUsLevel{"rateUsLevel", 4};
    RemoteBool OpponentSearchEnabled{"opponentSearchEnabled", true};
    RemoteInt MenuButtonsDisplayLevel{"menuButtonsDisplayLevel", 3};
    RemoteBool RewardedUpgradeEnabled{"rewardedUpgradeEnabled", false};
    RemoteInt RewardedUpgradeInterval{"rewardedUpgradeInterval", 6};
    RemoteBool SpEnabled{"spEnabled", false};
    RemoteBool SpInterstitialBlockEnabled{"spInterstitialEnabled", false};
    RemoteInt SpLevelInterval{"spLevelInterval", 2};
    RemoteInt SpMinLevel{"spMinLevel", 5};
    RemoteInt SpInterval{"spInterval", 6};
    RemoteInt StarterPackCoin{"spCoin", 25000};
    /// Minutes.
    RemoteInt SpCooldown{"spCooldown", 2880};
    RemoteFloat SpPrice{"spPrice", 2.99F};

    // Coin rush
    RemoteBool CrEnabled{"crEnabled", false};
    RemoteInt CrInitializeLevel{"crInitializeLevel", 5};
    RemoteFloat CrMatchDuration{"crMatchDuration", 30};
    RemoteFloat CrSpawnInterval{"crSpawnInterval", 5};
    RemoteInt CrWaveBotCount{"crWaveBotCount", 6};
    RemoteFloat CrLevelCoinScaler{"crLevelCoinScaler", 3};
    const int CrDefaultReward = 10;

    // Seasonal themes
    RemoteBool ChristmasThemeActive{"xmasThemeActive", false};
    RemoteBool ChristmasCostumeActive{"xmasCostumeActive", false};
    RemoteBool HalloweenThemeActive{"halloweenThemeActive", false};
    RemoteBool HalloweenCostumeActive{"halloweenCostumeActive", false};

    // Tracking authorisation
    RemoteBool IdfaAuthenticationOnInitialize{"idfaAuthenticationOnInitialize", true};

    // Match rules and presentation
    const float GoalConfettiDelay = 0.5F;
    RemoteBool DefaultVibrationEnabledOnGoal{"defaultVibrationEnabled", true};
    const float HapticVibrationInterval = 0.3F;
    RemoteBool CharacterSwitchEnabled{"characterSwitchEnabled", false};
    const player::MatchType MatchType = player::MatchType::ScoreAndTime;
    const int ScoreToWin = 1;
    RemoteInt MatchTime{"matchTime", 45, gm_client::IsPositive};
    RemoteInt ExtraTimeMatchTypeTime{"extraTime", 30};
    RemoteInt TeamSize{"", 5};
    const bool UseLongArrow = true;
    const float VersusTextShowTime = 2;
    const float VersusContainerAnimTime = 0.5F;
    const int VersusCountdownTime = 3;
    RemoteFloat CelebratingTime{"", 4};
    /// Pairs of level and the wins that it takes.
    const std::string RequiredWinThresholds = "1:1, 2:2, 3:3, 4:4";
    RemoteInt MaxDifficultyLevel{"maxDifficultyLevel", 200};
    RemoteBool QuestsEnabled{"enableQuests", true};
    /// Cloth nets.
    RemoteBool CnEnabled{"cnEnabled", false};
    const bool UseAsymmetricPositionSet = false;

    // Tackles, collisions and shots
    const float CnNetHitWaitTime = 0.5F;
    const float BallSlideTackleFactor = 0.8F;
    const float SlideTackleFactor = 0.75F;
    const float BehindTackleFactor = 1;
    const float BehindThreshold = 0.5F;
    const float InvulnerabilityPeriod = 0.75F;
    RemoteFloat RagdollTackleFactor{"", 1};
    RemoteFloat RagdollTackleFactorVertical{"", 19};
    RemoteFloat TackleStrength{"", 1.6F};
    RemoteFloat EqualReactionSpeedThreshold{"", 0};
    RemoteFloat ForceVerticalComponent{"", 5};
    RemoteFloat BallCollisionSpeedHandicap{"", 0.5F};
    RemoteFloat TackleRecoveryDurationPlayer{"", 0.5F};
    RemoteFloat TackleRecoveryDuration{"", 1};
    RemoteFloat TackleStunDuration{"", 0};
    RemoteFloat SlidingTackleStunFactor{"", 2};
    RemoteFloat PlayerCollisionHandicap{"", 1.25F};
    RemoteBool SpeedBasedElevationEnabled{"speedBasedElevationEnabled", false};
    const float MaxElevation = 2.5F;
    const float ElevationMultiplier = 0.0625F;
    const float ElevatedShootingPowerScale = 0.8F;

    // Characters and bots
    RemoteBool AIZonalMarking{"aiZonalMarkingEnabled", false};
    /// Stat blocks as JSON, here and for the bots; an empty text keeps the authored block.
    RemoteString PlayerConfig{"playerStats", ""};
    RemoteFloat DribblingSpeedFactor{"", 1.3F};
    RemoteFloat BaseSpeedFactor{"", 1};
    RemoteFloat BoostSpeedFactor{"", 1.2F};
    RemoteFloat FurySpeedFactor{"", 1};
    RemoteFloat PlayerMass{"", 6};
    RemoteFloat ShootingFactor{"shootingFactor", 0.8F};
    RemoteFloat SlidingFactor{"", 1.5F};
    RemoteFloat ShootCooldown{"", 0.5F};
    RemoteFloat SlideGetUpAnimSpeed{"", 1};
    RemoteFloat AnimationRunningSpeedMultiplier{"", 1};
    RemoteFloat RequiredChargeAmountToSlide{"", 0.3F};
    RemoteFloat CelebratingSlidePower{"", 20};
    RemoteFloat BotFollowOffsetValue{"", 5};
    RemoteFloat BotChaseDecisionCooldown{"", 0.35F};
    RemoteFloat TeamMateBotDifficultyMultiplier{"teamBotDiffMultiplier", 0.7F};
    RemoteFloat LevelProgressionBotDifficultyFactor{"levelProgressDiffFactor", 5};
    RemoteFloat LevelProgressionBotDifficultyLastFactor{"levelFinalDiffFactor", 20};
    RemoteString EasyBotConfig{"easyBotStats", ""};
    RemoteString MediumBotConfig{"defaultBotStats", ""};
    RemoteString HardBotConfig{"hardBotStats", ""};
    const int BotActingFrames = 1;

    // Input, scale, cameras and quality
    const float InputSensitivity = 0.1F;
    const player::InputType InputType = player::InputType::LocalJoystick;
    const float InputIdleThreshold = 5;
    const float PlayerScale = 1.2F;
    const float BallScale = 1.4F;
    RemoteFloat FieldScale{"fieldScale", 1.1F, gm_client::IsPositive};
    const float GoalScale = 1.5F;
    const float FieldDownScale = 0.5F;
    const bool UseBallCam = false;
    const float InGameVCamFov = 69;
    const float InGameVCamFollowOffset = 18;
    RemoteBool FramingCameraEnabled{"framingCameraEnabled", false};
    const float FramingMinimumDistance = 40;
    const float FramingMaximumDistance = 110;
    const std::array<int, 3> QualityLevelThresholds{9, 4, 1};
    const IntRange HighQualityResolutionRange{90, 10};
    const IntRange MediumQualityResolutionRange{60, 40};
    const IntRange LowQualityResolutionRange{60, 40};
    const float ProfilingDuration = 3;

    // Fixed opponent and team defaults
    const bool UseCustomLineup = false;
    const std::string PlayerCountryCode = "US";
    const int UniformId = 1;
    const int HatId = 1;
    const std::string CountryCode = "US";
    const std::string OpponentName = "DivirEvudez";

    // Boids bots
    RemoteBool BoidsEnabled{"boidsEnabled", false};
    RemoteFloat BoidsPlayerTacklePriority{"boidsPlayerTackleFactor", 1.1F};
    RemoteFloat BoidsRagdollTackleFactor{"boidsRagdollTackleFactor", 1};
    RemoteFloat BoidsRagdollTackleFactorVertical{"boidsRagdollTackleFactorVertical", 19};
    RemoteString BoidsPlayerStats{"boidsPlayerStats", defaults::kBoidsPlayerStats};
    RemoteString BoidsBaseBotStats{"boidsBaseBotStats", defaults::kBoidsBaseBotStats};
    RemoteString BoidsFriendlyBotStats{"boidsFriendlyBotStats", defaults::kBoidsFriendlyBotStats};
    RemoteString BoidsDumbParameter{"boidsDumbParameters", defaults::kBoidsPlainParameters};
    RemoteString BoidsAverageParameter{"boidsAverageParameters", defaults::kBoidsPlainParameters};
    RemoteString BoidsCleverParameter{"boidsCleverParameters", defaults::kBoidsCleverParameters};
    RemoteString BoidsUpgradesMetaData{"boidsUpgradesMetaData", defaults::kUpgradesMetaData};
    RemoteString BoidsUpgradeBasePriceList{"boidsUpgradeBasePriceList", defaults::kUpgradeBasePrices};
    RemoteInt BoidsTutorialBotLevel{"boidsTutorialBotLevel", 6};
    RemoteString BoidsTutorialBotStats{"boidsTutorialBotStats", defaults::kBoidsTutorialBotStats};
    RemoteString BoidsTutorialBotParameter{"boidsTutorialParameters", defaults::kBoidsTutorialParameters};

private:
    static engine::OrderedMap<std::string, IapProduct> MakeProductTable();

    const bool _isSubscriptionModeActive = false;
    [[maybe_unused]] const int _gameId = 208;
    /// Minutes.
    RemoteInt _premiumRewardedCooldown{"psRewardCooldown", 120};
    RemoteBool _lootboxesEnabled{"lootboxEnabled", true};

    engine::TimeSpan _premiumRewardedCooldownTimeSpan;
    bool _lootboxesEnabledNow = false;
    engine::Event<> _lootboxesDisabled;
};

} // namespace quendrix::player
