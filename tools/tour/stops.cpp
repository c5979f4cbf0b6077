// The flows of the game, as a player goes through them. Each screen that a flow shows is drawn on its own; the
// flows draw the scenes of play in between.
#include <fstream>

#include "coinrush/coin_rush_controller.h"
#include "engine/json/json.h"
#include "engine/net/in_process_network.h"
#include "engine/scene/scene.h"
#include "leaderboards/screens/leaderboard_cell_view.h"
#include "leaderboards/screens/leaderboard_scroller_element.h"
#include "leaderboards/screens/player_info_overlay.h"
#include "match/ball/ball_behaviour.h"
#include "match/game_controller.h"
#include "match/match_controller.h"
#include "match/scene_controller.h"
#include "navigation/nav.h"
#include "player/stat_keys.h"
#include "progression/customization/panel/customization_elements.h"
#include "progression/energy/energy_controller.h"
#include "standins/adverts/local_mediation.h"
#include "standins/store/local_store.h"
#include "store/purchases/iap_controller.h"
#include "support/failing_writes.h"
#include "support/game/league_test.h"
#include "support/game/upgrade_offer.h"
#include "tour/tour.h"

namespace quendrix::tour {
namespace {

using PlayerData = player::PlayerData;

/// A player with a team, at a level where the menu has all of its buttons.
void Seasoned(PlayerData& record, int level) {
    record.SetLevel(level);
    // This replaces the balance outright, so a stop that needs another one must set it after the
    // call, as the tour of the styles does with its 100 coins.
    record.SetCurrencyAmount(2500);
    record.SetPlayerTournamentTeam("brazil");
    record.SetPlayerTournamentTeamSelected(true);
}

/// Lets each popup that the result brings be drawn, then closes it.
void TakeEachPopup(Tour& tour) {
    // The loop ends at the first wait that brings no popup. The bound of six keeps a popup that
    // returns after each close from holding the stop forever. The pause after closing lets the
    // popup leave before the next wait looks for one.
    for (int popups = 0; popups < 6 && tour.RunUntil([] { return !support::GameTest::Popup().empty(); }, 3); ++popups) {
        tour.RunFor(1.5);
        navigation::Nav::Popup()->CloseNow();
        tour.RunFor(0.5);
    }
}

TEST_F(Tour, AFirstLaunchLeadsThroughThePickOfATeamIntoAMatchAndItsWin) {
    Start();
    // The loading screen is gone before a screen is drawn of its own accord.
    WaitForPanel("LoadingPanel");
    Drawn().insert("LoadingPanel");
    Scene("LoadingPanel");
    WaitForMenu();
    RunFor(2);
    Tap("MainMenuPanel/Play");
    WaitForPopup("CountryPopup");
    Tap("Countries/brazil");
    RunFor(1);
    Tap("CountryPopup/Confirm");
    WaitForPanel("InGamePanel");
    // The pauses add up from the opening of the panel: the search is pictured at 1.2 and the
    // opponent at 3.5. If the search is made longer or shorter, these two must move with it, or
    // they catch the wrong moment.
    RunFor(1.2);
    Scene("match-search");
    RunFor(2.3);
    Scene("match-opponent-found");
    WaitForKickOff();
    RunFor(1);
    Scene("match-kick-off");
    RunFor(2.5);
    Scene("match-drag-hint");
    Score(match::Side::Home);
    RunFor(1.5);
    Scene("match-goal");
    Win();
    RunFor(1.5);
    Scene("result-win");
    // The popups lie over the result, so they are cleared before the tap on the button beneath
    // them.
    TakeEachPopup(*this);
    Tap("GameOverPanel/Home");
    WaitForMenu();
}

TEST_F(Tour, ALossOffersARematch) {
    // The stops make their settings before the game is launched, so that it has them from its
    // start.
    Setting("enableQuests", false);
    // A win at the level, for the rematch to save.
    Launch([](PlayerData& record) {
        Seasoned(record, 3);
        record.SetWinCountAtCurrentLevel(1);
    });
    KickOff();
    RunFor(3);
    Scene("match-play");
    Lose();
    // Both the offer and the way past it.
    RunFor(5);
    Scene("result-loss");
}

TEST_F(Tour, OvertimeAndTheWhistle) {
    Setting("enableQuests", false);
    // Short times bring both ends of the clock soon: 3 of regular play and then 5 more, instead of
    // a match of full length.
    Setting("matchTime", 3);
    Setting("extraTime", 5);
    Launch([](PlayerData& record) { Seasoned(record, 3); });
    KickOff();
    // With the ball locked away from play no goal settles the match, so it stays level into
    // overtime and on to the whistle.
    Match().LockBall(true);
    Match().Ball()->GetObject().SetPosition({0, 12, 0});
    WaitFor("overtime", [] { return IsShown("Overtime"); });
    RunFor(1.5);
    Scene("match-overtime");
    WaitFor("the whistle", [] { return IsShown("TimesUp"); });
    RunFor(1.5);
    Scene("match-times-up");
}

TEST_F(Tour, TheMenuOpensItsSettingsLanguagesAndStyles) {
    Launch([](PlayerData& record) { Seasoned(record, 4); });
    RunFor(2);
    Scene("menu");
    Tap("SettingsMenu/Settings");
    RunFor(1);
    Scene("menu-settings");
    Tap("SettingsMenu/Language");
    WaitForPopup("LanguagePopup");
    // No Scene follows, because a popup is a screen and is drawn without being asked. The pause
    // only keeps it on show long enough for that. Other stops that end in a bare RunFor rely on
    // the same.
    RunFor(1.5);
    navigation::Nav::Popup()->Close();
    WaitForPopup("");
}

TEST_F(Tour, TheMenuDressesForNewYear) {
    Setting("xmasThemeActive", true);
    Launch([](PlayerData& record) { Seasoned(record, 4); });
    RunFor(4);
    Scene("menu-new-year");
}

TEST_F(Tour, TheMenuDressesForHalloween) {
    Setting("halloweenThemeActive", true);
    Launch([](PlayerData& record) { Seasoned(record, 4); });
    RunFor(2);
    Scene("menu-halloween");
}

TEST_F(Tour, WithoutEnergyAVideoRefillsIt) {
    Setting("enableEnergy", true);
    Setting("enableQuests", false);
    Launch([](PlayerData& record) { Seasoned(record, 3); });
    // Set in the running game, after the launch, so that the tap on Play meets an empty store of
    // energy and brings the popup instead of a match.
    progression::EnergyController::Instance()->SetCurrentEnergy(0);
    RunFor(1);
    Scene("menu-without-energy");
    Tap("MainMenuPanel/Play");
    WaitForPopup("EnergyPopup");
    RunFor(1.5);
}

TEST_F(Tour, WithNoVideoToBeHadThePlayerIsTold) {
    Setting("enableQuests", false);
    Setting("leaderboardEnabled", false);
    Start([](PlayerData& record) {
        Seasoned(record, 12);
        record.SetIncomeUpgradeLevel(1);
    });
    // Start is used here instead of Launch so that this error is in place before the menu is
    // reached. A video loaded earlier would let the tap on Multiply succeed, and the overlay that
    // this stop is after would not come.
    standins::LocalMediation::Current().ScriptOf(services::AdKind::Rewarded).loadError =
        services::Mediation::kNoFillError;
    WaitForMenu();
    KickOff();
    Win();
    WaitForPanel("GameOverPanel");
    RunFor(8);
    Tap("GameOverPanel/Multiply");
    // The tap first leads to a wait for a video. Only when that wait gives up does the message
    // take its place, so the two overlays are awaited in this order.
    WaitForOverlay("LoadingOverlay");
    RunFor(2);
    WaitForOverlay("AdsNotReadyOverlay");
    RunFor(1.5);
}

TEST_F(Tour, TheUpgradeTutorialAndTheUpgrades) {
    Setting("leaderboardEnabled", false);
    Setting("enableQuests", false);
    Launch([](PlayerData& record) { Seasoned(record, 5); });
    RunFor(1);
    Scene("upgrades-tutorial");
    Tap("Sides/Upgrade");
    WaitForPanel("UpgradePanel");
    RunFor(1);
    Tap("ShootingPower/Buy");
    RunFor(2);
    Scene("upgrades-bought");
}

TEST_F(Tour, ALevelUpWithoutUpgradesOffersOneForAVideo) {
    Setting("leaderboardEnabled", false);
    Setting("enableQuests", false);
    Setting("rewardedUpgradeEnabled", true);
    Setting("lootboxEnabled", false);
    // The helper takes the record that Launch is given elsewhere, so the stop has no launch of its
    // own and its settings must stand above this call.
    support::LoseIntoTheOfferOfAnUpgrade(*this, [](PlayerData& record) { Seasoned(record, 7); });
    RunFor(1.5);
}

TEST_F(Tour, TheShopSellsPacks) {
    Setting("enableQuests", false);
    Setting("leaderboardEnabled", false);
    Launch([](PlayerData& record) { Seasoned(record, 4); });
    WaitFor("the store", [] { return store::IapController::Instance().IsInitialized(); });
    Tap("Offers/Shop");
    WaitForPopup("PremiumShopPopup");
    RunFor(1.5);
    // Goes through one purchase of the first pack, from the tap to the closed result. Each answer
    // has its own overlay: accepting waits for the success, declining for the failure. The shop
    // stays open beneath, ready for the next call.
    const auto buy = [this](bool accept) {
        Tap("PremiumShopPopup/Pack1/Buy");
        WaitFor("the store's question", [] { return standins::LocalStore::Current().Question() != nullptr; });
        RunFor(0.5);
        Scene("shop-purchase-question");
        Tap(accept ? "PurchaseDialog/Accept" : "PurchaseDialog/Decline");
        WaitForOverlay(accept ? "PurchaseSuccessOverlay" : "PurchaseFailedOverlay");
        RunFor(1.5);
        navigation::Nav::Overlay()->Close();
        WaitForOverlay("");
    };
    // Declined first and accepted second, so the pack is still unsold when the second call asks
    // for it.
    buy(false);
    buy(true);
    // The network is cut only now, since both purchases above have to reach the store. The cast to
    // a reference throws if the current network is of another type, so the stop cannot go on with
    // the connection still up.
    dynamic_cast<engine::InProcessNetwork&>(engine::Network::Current())
        .SetReachability(engine::NetworkReachability::NotReachable);
    RunFor(1.1);
    Tap("PremiumShopPopup/Pack3/Buy");
    WaitForOverlay("NoInternetOverlay");
    RunFor(1.5);
}

TEST_F(Tour, TheMenusOffersOfPacks) {
    Setting("spEnabled", true);
    Setting("xmasCostumeActive", true);
    Setting("halloweenCostumeActive", true);
    Setting("enableQuests", false);
    Setting("leaderboardEnabled", false);
    for (const char* offer : {"Offers/SantaOffer", "Offers/HalloweenOffer", "Offers/Offer"}) {
        // Each offer gets a game of its own, which Quit ends before the next turn launches again.
        // The settings above the loop hold for all three.
        Launch([](PlayerData& record) { Seasoned(record, 4); });
        WaitFor("the store", [] { return store::IapController::Instance().IsInitialized(); });
        RunFor(1);
        Tap(offer);
        // The offers lead to panels of different names, so only the common ending is checked.
        WaitFor("the offer", [] { return Panel().ends_with("PackPanel"); });
        RunFor(1.5);
        Quit();
    }
}

/// The styles, and an item that the player cannot pay for; the alternative popup says so in its own way.
class StylesTour : public Tour, public testing::WithParamInterface<bool> {};

TEST_P(StylesTour, TheStylesOfThePlayerAndAnItemTooDear) {
    constexpr int kBeanie = 30;
    Setting("enableQuests", false);
    Setting("leaderboardEnabled", false);
    Setting("psAlternativeNotEnoughCoins", GetParam());
    Launch([](PlayerData& record) {
        Seasoned(record, 5);
        record.SetIncomeUpgradeLevel(1);
        record.SetCurrencyAmount(100);
    });
    RunFor(1);
    Tap("MainMenuPanel/Customize");
    WaitForPanel("CustomizationPanel");
    RunFor(1.5);
    for (auto* cell : engine::Scene::FindAll<progression::CustomizationBaseElement>()) {
        // The card is tapped before its button, and one match is enough. If no cell has this Id,
        // nothing is tapped and the wait for the popup below is what shows it.
        if (cell->Id == kBeanie) {
            Hand().Tap(*cell->GetObject().Find("Card"));
            RunFor(0.5);
            Hand().Tap(*cell->GetObject().Find("Buy"));
            break;
        }
    }
    WaitForPopup(GetParam() ? "AlternativeNotEnoughCoinsPopup" : "NotEnoughCoinsPopup");
    RunFor(1.5);
}

// Runs the stop twice, with false and with true. The parameter both chooses the setting and names
// the popup to wait for, so the two cannot drift apart.
INSTANTIATE_TEST_SUITE_P(Tour, StylesTour, testing::Bool());

TEST_F(Tour, TheLevelsRewardsAndTheCoinRushAfterIt) {
    Setting("crEnabled", true);
    Setting("enableQuests", false);
    Setting("lootboxEnabled", false);
    Setting("leaderboardEnabled", false);
    Setting("upgradeLevelRequirement", 9);
    Launch([](PlayerData& record) {
        Seasoned(record, 5);
        // One win short of the next level: if level 5 asks for four wins, the record holds three,
        // and the single Win below completes them. Reading the number from the game keeps this
        // right when the levels are retuned.
        record.SetWinCountAtCurrentLevel(match::GameController::Instance()->GetRequiredWinCountForLevel(5) - 1);
    });
    KickOff();
    Win();
    WaitForPanel("GameOverPanel");
    WaitForPopup("UnlockPopup", 30);
    // The unlock popup and those behind it are closed first, as the offer of the run is a button
    // on the panel below them.
    TakeEachPopup(*this);
    WaitFor(
        "the offer of a run", [] { return IsShown("GameOverPanel/CoinRush"); }, 30);
    Scene("result-level-up");
    Tap("GameOverPanel/CoinRush");
    WaitForPanel("CoinRushPanel");
    RunFor(0.6);
    Scene("coinrush-intro");
    WaitFor("the start of the run",
            [] { return match::SceneController::Instance()->CoinRushController()->IsMatchStarted(); });
    RunFor(3);
    Scene("coinrush-run");
    // Nobody steers during the run. It is left to end by itself, hence the much longer limit.
    WaitForPanel("CoinRushOverPanel", 90);
    RunFor(2);
}

TEST_F(Tour, AFirstLevelUpOpensALootbox) {
    Setting("enableQuests", false);
    Setting("leaderboardEnabled", false);
    Launch([](PlayerData& record) {
        Seasoned(record, 1);
        record.SetIncomeUpgradeLevel(1);
    });
    KickOff();
    Win();
    WaitForPopup("LootBoxPopup", 30);
    RunFor(1.5);
    // The box takes two taps, one on its surface and one to open it. The Claim button coming on
    // show marks the end of the burst, so no length of animation is assumed here.
    Tap("LootBoxPopup/TapSurface");
    Tap("LootBoxPopup/Open");
    WaitFor("the box to burst", [] { return IsShown("LootBoxPopup/Claim"); });
    RunFor(1);
    Scene("lootbox-open");
}

TEST_F(Tour, TheQuestsOfTheDay) {
    // The quests are left as they are set, unlike in many other stops, because their button is
    // what this one taps.
    Setting("leaderboardEnabled", false);
    Launch([](PlayerData& record) { Seasoned(record, 4); });
    Tap("Quests");
    WaitForPanel("QuestPanel");
    RunFor(1.5);
}

TEST_F(Tour, TheTapTimingResultFillsAnItemThatAVideoGives) {
    Setting("enableQuests", false);
    Setting("leaderboardEnabled", false);
    Setting("tapTimingGameOverEnabled", true);
    Launch([](PlayerData& record) {
        Seasoned(record, 12);
        record.SetWinCountAtCurrentLevel(3);
        record.SetIncomeUpgradeLevel(1);
    });
    KickOff();
    Win();
    WaitForPanel("TapTimingGameOverPanel");
    RunFor(3);
    Scene("result-tap-timing-item");
    // Onward goes straight to another match without the menu between. The first win is pictured
    // with the item partly filled, and it takes the second to bring the popup that offers it.
    Tap("TapTimingGameOverPanel/Onward");
    WaitForKickOff();
    Win();
    WaitForPopup("RewardAdPopup", 30);
    RunFor(1.5);
}

TEST_F(Tour, TheOtherMenuOfTheNewUpgrades) {
    Setting("newUpgradeSystemEnabled", true);
    Launch([](PlayerData& record) { Seasoned(record, 6); });
    RunFor(2);
}

TEST_F(Tour, ADamagedSaveIsReported) {
    // Written before the launch, so the game finds it as it starts. The stream is a temporary and
    // closes at the end of this statement, which puts all 4096 bytes in the file first. A run of
    // one letter has no database header.
    std::ofstream(Options().dataDirectory / "save.db") << std::string(4096, 'x');
    Launch();
    WaitForPopup("GeneralInfoPopup");
    RunFor(1.5);
}

TEST_F(Tour, ASaveThatCannotBeWrittenIsReportedAndSoIsItsEnd) {
    Setting("enableQuests", false);
    Launch();
    for (const auto& [error, name] :
         {std::pair(ENOSPC, "save-fails-no-space"), std::pair(EROFS, "save-fails-no-permission")}) {
        {
            // Writes fail for as long as this object lives. The inner block ends its life, and the
            // wait after the block depends on saving working again from there.
            const support::FailingWrites failing(error);
            // Gives the game something new to save, so that it runs into the error.
            match::GameController::Instance()->AddCoin(100);
            WaitForPopup("GeneralInfoPopup", 30);
            RunFor(1.5);
            Scene(name);
            // The news that saving works again comes in the same popup. This one has to be gone
            // first, or the later wait would be met by it at once.
            navigation::Nav::Popup()->Close();
            WaitForPopup("");
        }
        // Saving that works again is told once it has held for half a minute.
        WaitForPopup("GeneralInfoPopup", 60);
        RunFor(1.5);
        Scene("save-works-again");
        navigation::Nav::Popup()->Close();
        WaitForPopup("");
    }
}

TEST_F(Tour, AClientThatIsTooOldIsAskedToUpdate) {
    Setting("gameSettings", engine::Json::Object{{"minClientVersion", 9999}});
    Launch();
    WaitForPopup("UpdateRequiredPopup");
    RunFor(1.5);
}

// Shares the settings and the launch of the league's stops. The framework builds a new fixture for
// each test, so the constructor makes the settings afresh before any body runs.
class LeagueTour : public Tour {
protected:
    using League = support::LeagueTest;

    LeagueTour() {
        Setting("enableQuests", false);
        Setting("lootboxEnabled", false);
        Setting("postponeInterstitialsOnFirstSession", 100000);
    }

    void LaunchInLeague() {
        Launch([](PlayerData& record) { Seasoned(record, 4); });
        // The launch alone is not enough: the stops tap into the league or change its scores, so
        // this returns only once the league's board is valid.
        WaitFor("the rankings",
                [] { return League::Boards().ValidateLeaderboardByMode(leaderboards::LeaderboardModes::League); });
    }

    // The list on the screen, not the League::Boards() that keeps the scores. It is dereferenced
    // without a check, so the popup that holds it must be open.
    static leaderboards::LeaderboardScrollerElement& Boards() {
        return *engine::Scene::Find<leaderboards::LeaderboardScrollerElement>();
    }
    static engine::Object& Row(int index) {
        return engine::Ref<engine::Component>(Boards().GetCellAtIndex(index))->GetObject();
    }
};

TEST_F(LeagueTour, TheLeagueItsPlayersAndTheClimbAfterAWin) {
    LaunchInLeague();
    Tap("MainMenuPanel/League");
    WaitForPopup("LeaderboardPopup");
    RunFor(2);
    // Rows count from 0, so this is the last but one: index 8 of 10 cells.
    Hand().Tap(Row(Boards().GetNumberOfCells() - 2));
    WaitForOverlay("PlayerInfoUpgradesOverlay");
    RunFor(1.5);
    Tap("PlayerInfoUpgradesOverlay/Close");
    WaitForOverlay("");
    Tap("LeaderboardPopup/Close");
    WaitForPopup("");
    KickOff();
    Win();
    WaitForPanel("LeaderboardProgressPanel");
    RunFor(4);
}

TEST_F(LeagueTour, ASeasonEndsWithItsPrize) {
    LaunchInLeague();
    League::Boards().IncreaseScore(500, {League::League().LeaderboardId()});
    WaitFor("the new ranking", [] { return League::League().Ready(); });
    // One single frame leaps over the rest of the season: with 3600 seconds left it lasts 3601.
    // The ranking must be ready first, since the time is read from it.
    RunFrames(1, League::League().RemainingSeconds + 1);
    WaitFor("the next season", [] { return League::League().Data.Level == 2; });
    Tap("MainMenuPanel/League");
    WaitForPopup("KivRewardPopup");
    RunFor(2);
}

TEST_F(LeagueTour, AnotherPlayersCard) {
    LaunchInLeague();
    // The player is made up here and handed to the overlay directly, so the card does not depend
    // on who happens to be in the rankings. The flag is set before the parameters are made from
    // the entry.
    leaderboards::LeagueEntryData champion;
    champion.PlayerName = "Champion";
    champion.PlayerScore = 9999999;
    champion.PlayerRank = 1;
    League::Boards().SetTeamFlag(champion, "japan");
    navigation::Nav::Overlay()->Open(std::make_shared<leaderboards::PlayerInfoOverlayParams>(champion));
    WaitForOverlay("PlayerInfoOverlay");
    RunFor(1.5);
}

} // namespace
} // namespace quendrix::tour
