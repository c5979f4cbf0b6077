/*
 * Brings the game from an empty scene to the main menu and then to its online features. OnCreate
 * sets up the scene and the player's sources and queues OnInitialize, while OnStart puts the
 * loading panel on show. OnInitialize starts the features from the settings at hand and replaces
 * that panel with the menu. OnClientInitialized adds rewards, leaderboards and the advert switches
 * once the client is ready. After that, event handlers keep lootboxes, league access and adverts
 * in step with late settings, level-ups and purchases.
 */
#include "ads/zan_ad.h"
#include "ads/zan_ad_controller.h"
#include "audio/game_audio_controller.h"
#include "characters/boids/boids_controller.h"
#include "characters/difficulty/difficulty_controller.h"
#include "engine/json/serializer.h"
#include "engine/text/localization.h"
#include "gm_client/settings/remote_settings.h"
#include "gm_client/zan_gm.h"
#include "leaderboards/leaderboard_controller.h"
#include "leaderboards/rewards/kiv_gm_rewards.h"
#include "match/flow/menu_offers.h"
#include "match/flow/panel_chains.h"
#include "match/game_controller.h"
#include "match/scene_controller.h"
#include "match/teams/team_data_factory.h"
#include "navigation/nav.h"
#include "player/config/game_config.h"
#include "player/player_data.h"
#include "progression/customization/customization_controller.h"
#include "progression/customization/level_unlocks_migration.h"
#include "progression/customization/set_controller.h"
#include "progression/energy/energy_controller.h"
#include "progression/lootboxes/lootbox_controller.h"
#include "progression/quests/quest_controller.h"
#include "progression/tutorials/tutorial_controller.h"
#include "progression/upgrades/new_upgrade_system_migration.h"
#include "progression/upgrades/rewarded_upgrade_controller.h"
#include "progression/upgrades/upgrade_controller.h"
#include "screens/menu/main_menu_panel.h"
#include "screens/result/game_over_panel.h"
#include "screens/unlock/unlock_popup.h"
#include "store/premium_shop_controller.h"
#include "store/purchases/iap_controller.h"

// The order in which the game's features start. Each may rely on those before it.

namespace quendrix::match {
namespace {

using leaderboards::LeaderboardController;
using player::GameConfig;
using player::PlayerData;
using progression::CustomizationController;

constexpr int kChristmasStadium = 9;
constexpr int kHalloweenStadium = 10;

/// Once only, so that a player who has changed back is left alone.
void GiveSeasonalStadium(bool inSeason, int id) {
    // The list of unlocked fields is the only memory of the gift. Once the id is in it, later
    // starts in the same season neither unlock nor select the stadium again.
    if (inSeason && !PlayerData::Instance().UnlockedFields().Contains(id)) {
        CustomizationController& items = *CustomizationController::Instance();
        // The lookup is dereferenced at once, so the id must belong to an existing field item and
        // the customization controller must be initialised by now.
        const auto& stadium = *items.GetCustomizationItem<progression::GameFieldItemData>(id);
        items.UnlockItem(stadium, progression::ItemUnlockReason::Purchase);
        items.ChangeSelectedItem(stadium, /*customizationViewActive=*/true, /*packItem=*/false);
    }
}

// Replaces the stats of the three bots and the player with those in the settings. Each text is
// handled alone, so a bad one for the easy bot does not keep the others from loading.
void LoadBotStats() {
    const GameConfig& config = GameConfig::Instance();
    SceneController& scene = *SceneController::Instance();
    // Read over the authored block: a text that names only some stats, or none that it knows, must not leave the
    // rest at zero, where nobody could move.
    const auto load = [](const std::string& text, characters::CharacterStats& stats) {
        try {
            // Reading goes into a copy that is assigned only on success. A text that fails halfway
            // therefore changes nothing, where reading straight into the block would leave it half
            // old and half new.
            characters::CharacterStats read = stats;
            engine::ReadJson(engine::Json::Parse(text), read, engine::JsonStyle::Flat);
            stats = read;
        } catch (const engine::JsonError&) {
        }
    };
    load(config.EasyBotConfig, scene.EasyBotConfig().BotStats);
    load(config.MediumBotConfig, scene.DefaultBotConfig().BotStats);
    load(config.HardBotConfig, scene.HardBotConfig().BotStats);
    load(config.PlayerConfig, scene.PlayerStats());
}

/// The player quit between a level-up and the popup that pays for it.
void PayPendingReward(GameController& game) {
    // A reward of zero means that nothing is owed, and is the usual case.
    if (PlayerData& record = PlayerData::Instance(); record.CoinReward() > 0) {
        game.AddCoin(record.CoinReward());
        // Cleared in the same frame as the payment. The save that AddCoin asks for happens at the
        // end of that frame and so holds both changes; otherwise the next start could pay the
        // reward twice.
        record.SetCoinReward(0);
    }
}

TeamDataFactory::Ranking LeagueRanking() {
    const auto board = LeaderboardController::Instance()->GetLeaderboardByMode(leaderboards::LeaderboardModes::League);
    // A board that is not initialised may still hold the ranking of its last season.
    if (!board || !board->RankingData || board->State() == leaderboards::LeaderboardState::NotInitialized) {
        // An empty ranking stands for all three cases: no league board, no ranking data, or a
        // board that is not initialised.
        return {};
    }
    return {board->RankingData->Players.begin(), board->RankingData->Players.end()};
}

std::optional<std::string> BoardRegion() {
    const auto board =
        LeaderboardController::Instance()->GetLeaderboardByMode(leaderboards::LeaderboardModes::Regional);
    // No value means that there is no regional board, which differs from a board whose region is
    // an empty text.
    return board ? std::optional(board->Data.Region) : std::nullopt;
}

} // namespace

void GameController::OnCreate() {
    GameBaseController::OnCreate();
    _rewardedUpgradeController = std::make_shared<progression::RewardedUpgradeController>();
    // These are functions, not values. They are asked when a profile is needed, which matters
    // because the upgrade controller is initialised only later, in OnInitialize.
    PlayerData::Instance().SetProfileSources(
        {.boardRegion = &TeamDataFactory::BoardRegion, .upgrades = &progression::UpgradeController::GetPlayerUpgrades});
    engine::Localization::Changed().Subscribe(this, &GameController::OnLocalizeEvent);
    SceneController::Instance()->SetGameField(PlayerData::Instance().CurrentField());
    SceneController::Instance()->CreateCustomizables();
    progression::LevelUnlocksMigration::Migrate();
    // Everything that depends on the settings waits in OnInitialize; only work that can do without
    // that step belongs above.
    DoAfterInitialized(engine::Bind(this, &GameController::OnInitialize));
}

void GameController::OnStart() {
    GameBaseController::OnStart();
    // Stays on show until OnInitialize changes the panel to the main menu.
    navigation::Nav::Panel()->Open(navigation::ContentTypes::LoadingPanel);
    // The flow object is the listener here, not the controller. It is a member, so it lives
    // exactly as long as the controller does.
    screens::UnlockPopup::ShopClicked().Subscribe(&_flow, &MatchFlow::OnShopButtonClicked);
    screens::GameOverPanel::CoinRushButtonClicked().Subscribe(&_flow, &MatchFlow::OnCoinRushButtonClicked);
}

void GameController::OnInitialize() {
    GameConfig& config = GameConfig::Instance();
    // A provisional value: PrepareMatch reads the setting once more at the first match, and from
    // then on it stays fixed.
    _boidsEnabled = config.BoidsEnabled;
    progression::NewUpgradeSystemMigration::MigrateTutorials();
    // From here on win rewards use the upgrade multiplier and the income upgrade, since
    // CalculateCoinRewardForWin asks whether this controller is initialised.
    progression::UpgradeController::Initialize();
    progression::TutorialController::Initialize();
    characters::BoidsController::Instance()->Initialize();
    store::PremiumShopController::Initialize();
    MatchEndPanelController::Instance().Initialize();
    PanelQueueController::Instance().Initialize();
    progression::SetController::Initialize();
    // GetRequiredWinCountForLevel answers from this table, so it must not be relied on before this
    // line.
    _requiredWinThresholds.Read(config.RequiredWinThresholds);
    player::StatKeys::Level.Changed().Subscribe(this, [] { MenuOffers::OnLevelUp(); });
    // Tap timing and lootboxes exclude each other, so with tap timing on the lootbox controller is
    // not started at all.
    if (!config.TapTimingGameOverEnabled) {
        config.CacheLootboxEnabledState();
        if (config.LootboxesEnabled()) {
            progression::LootboxController::Initialize();
        }
    }
    // A start that fell back on stored or built-in settings hears the server later.
    gm_client::ZanGm::RemoteSettings().Initialized().Subscribe(this, &GameController::FollowLootboxSwitch);
    CustomizationController::Instance()->Initialize();
    characters::DifficultyController::Instance().Initialize();
    ads::ZanAdController::Instance()->StartBanner();
    if (config.EnableEnergy) {
        progression::EnergyController::Instance()->Initialize();
    }
    // The callback may come much later. Nothing below may count on the rewards or the leaderboard,
    // which are null until then.
    gm_client::ZanGm::DoAfterInitialized(engine::Bind(this, &GameController::OnClientInitialized));
    // Subscribed before the menu is put on show, so that no press of its button can be missed.
    screens::MainMenuPanel::PlayButtonClicked().Subscribe(&_flow, &MatchFlow::OnPlayButtonClicked);
    // Must follow the customization controller's start. If both themes are active and both
    // stadiums are new, the Christmas one is selected last and stays selected.
    GiveSeasonalStadium(config.HalloweenThemeActive, kHalloweenStadium);
    GiveSeasonalStadium(config.ChristmasThemeActive, kChristmasStadium);
    // The parameters are built from the player's upgrades when the new system is on, so the
    // upgrade controller must have started.
    navigation::Nav::Panel()->ChangePanel(GetMainMenuPanelParams());
    LoadBotStats();
    if (config.QuestsEnabled) {
        progression::QuestController::Instance()->Initialize();
    }
    // AddCoin raises its event, so listeners that should hear of this payment have to be
    // subscribed by now.
    PayPendingReward(*this);
    store::IapController::PurchaseItemSuccessful().Subscribe(this, &GameController::OnStorePurchase);
    engine::Localization::SetLanguageName(InitialSystemLanguage);
    engine::Localization::SetLanguageCode(InitialSystemLanguageCode);
}

void GameController::FollowLootboxSwitch() {
    GameConfig& config = GameConfig::Instance();
    if (config.TapTimingGameOverEnabled) {
        // The tap-timing result gives items in place of boxes.
        config.LateInitializeDisableLootBox();
    } else {
        // Start-up may already have initialised the lootboxes from older settings. Initialize must
        // therefore bear a second call, and Dispose a call when nothing was started.
        config.CacheLootboxEnabledState();
        if (config.LootboxesEnabled()) {
            progression::LootboxController::Initialize();
        } else {
            progression::LootboxController::Dispose();
        }
    }
    // Comes last, when the lootbox state is settled for whichever branch was taken.
    CustomizationController::Instance()->FollowLootboxSwitch();
}

void GameController::OnClientInitialized() {
    _rewards = std::make_shared<leaderboards::KivGmRewards>();
    _leaderboard = std::make_shared<leaderboards::KivGmLeaderboard>();
    // Covers a purchase made in an earlier run, which the record remembers; one made in this run
    // is handled by OnStorePurchase. Rewarded videos stay on in both cases.
    if (PlayerData::Instance().PurchasedContent()) {
        ads::ZanAd::Instance()->ToggleAds(/*enableBanner=*/false, /*enableInterstitial=*/false,
                                          /*enableRewardedVideo=*/true);
    }
    if (GameConfig::Instance().LeaderboardEnabled) {
        StartLeaderboards();
    }
}

void GameController::OnStorePurchase(const store::LocalProduct& /*product*/, bool /*userInitiated*/) {
    // One purchase is enough, so the handler removes itself and later purchases do not repeat the
    // work.
    store::IapController::PurchaseItemSuccessful().Unsubscribe(this, &GameController::OnStorePurchase);
    PlayerData::Instance().SetPurchasedContent(true);
    ads::ZanAd::Instance()->ToggleAds(/*enableBanner=*/false, /*enableInterstitial=*/false,
                                      /*enableRewardedVideo=*/true);
}

void GameController::StartLeaderboards() {
    LeaderboardController& boards = *LeaderboardController::Instance();
    boards.Initialize();
    // The factory gets functions and asks them when it needs a team, so it sees the boards as they
    // are then, not as they are during start-up.
    TeamDataFactory::SetBoards({.leagueRanking = &LeagueRanking, .region = &BoardRegion});
    // Below the required level the refresh waits for a level-up. At or above it, the boards are
    // refreshed now unless they are initialised already.
    if (!LeaderboardController::LevelRequirementMet()) {
        player::StatKeys::Level.Changed().Subscribe(this, &GameController::OnLevelChanged);
        // This second listener removes both subscriptions once a refresh has been reported.
        LeaderboardController::LeaderboardsRefreshed().Subscribe(this, &GameController::ClearLevelUpListener);
    } else if (!boards.IsInitialized()) {
        boards.RefreshLeaderboards();
    }
    PlayerData::Instance().SetLeagueReady(LeaderboardController::LevelRequirementMet());
}

void GameController::OnLevelChanged() {
    // Runs at each level change until a refresh is reported. If one request brings no such report,
    // the next level-up asks again.
    if (LeaderboardController::LevelRequirementMet()) {
        PlayerData::Instance().SetLeagueReady(true);
        LeaderboardController::Instance()->RefreshLeaderboards();
    }
}

void GameController::ClearLevelUpListener() {
    player::StatKeys::Level.Changed().Unsubscribe(this, &GameController::OnLevelChanged);
    LeaderboardController::LeaderboardsRefreshed().Unsubscribe(this, &GameController::ClearLevelUpListener);
}

void GameController::OnDestroy() {
    progression::SetController::Dispose();
    // Mirrors the condition in OnInitialize, under which tap timing keeps the lootbox controller
    // from starting.
    if (!GameConfig::Instance().TapTimingGameOverEnabled) {
        progression::LootboxController::Dispose();
    }
    // When the application quits, the scene is not even searched; the null pointer then skips the
    // disposal.
    if (auto* sound = Terminating() ? nullptr : engine::Scene::Find<audio::GameAudioController>()) {
        sound->Dispose();
    }
}

} // namespace quendrix::match
