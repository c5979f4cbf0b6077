/*
 * Walks through the menus, shops, popups and matches of the game once per language and checks at
 * each stop that the texts are translated and fit their labels. The device's culture is set before
 * the launch, and the game has to derive the language from it. A journey brings up a screen by
 * taps, by a prepared record or by opening it directly, waits for it, and then calls the one
 * shared check, which also takes the picture. Screens are closed and awaited one by one, since a
 * leftover one would be checked along with the next.
 */
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "gm_client/identity/idfa_controller.h"
#include "leaderboards/screens/leaderboard_scroller_element.h"
#include "match/game_controller.h"
#include "navigation/nav.h"
#include "progression/energy/energy_controller.h"
#include "standins/dialogs/local_rating_prompt.h"
#include "standins/store/local_store.h"
#include "store/purchases/iap_controller.h"
#include "support/game/league_test.h"

namespace quendrix {
namespace {

using navigation::Nav;

/// Plays through the main screens in one language, as a player on a device set to it would see them.
/// A language's code, and the device's culture that chooses it.
using Device = std::pair<std::string, std::string>;

// The first half of the parameter is what the game should report as its language, the second what
// the device is set to: es-MX has to lead to es.
class LanguageJourney : public support::LeagueTest, public ::testing::WithParamInterface<Device> {
protected:
    LanguageJourney() {
        Setting("enableQuests", true);
        Options().culture = engine::Culture(GetParam().second);
    }

    /// Once things have settled, every label on show reads a text of this language that fits its place; the screen is
    /// drawn as `name`.
    void Look(const std::string& name, double settle = 1.5) {
        RunFor(settle);
        EXPECT_EQ(engine::Localization::LanguageCode(), GetParam().first);
        // Goes over all labels in the scene, not only those of the screen just opened, so whatever
        // lies behind it is checked again too.
        for (const engine::Label* label : engine::Scene::FindAll<engine::Label>()) {
            const std::string where = fmt::format("{} on {}: \"{}\"", label->GetObject().Path(), name, label->Text());
            EXPECT_FALSE(label->Overflows()) << where;
            // A label without a term holds plain text and has no key to compare with. Where there
            // is a term, a text equal to it means that the key itself is on show.
            if (!label->Term().empty()) {
                EXPECT_NE(label->Text(), label->Term()) << where;
            }
        }
        // The language code in front keeps the pictures apart, as in es-menu and de-menu.
        Snapshot(GetParam().first + "-" + name);
    }
};

// The record pays for an upgrade but holds no team, which is why Play asks for a country later on.
TEST_P(LanguageJourney, NoScreenClipsItsTextsOrShowsAKey) {
    Launch([](PlayerData& record) {
        record.SetLevel(5);
        record.SetCurrencyAmount(12500);
    });
    WaitFor("the rankings", [] { return Boards().ValidateLeaderboardByMode(leaderboards::LeaderboardModes::League); });
    Look("menu");
    Tap("Sides/Upgrade");
    WaitForPanel("UpgradePanel");
    Look("upgrades-tutorial");
    Tap("ShootingPower/Buy");
    Look("upgrades");
    Tap("UpgradePanel/Home");
    WaitForMenu();

    Tap("MainMenuPanel/Customize");
    WaitForPanel("CustomizationPanel");
    Look("style");
    Tap("CustomizationPanel/Home");
    WaitForMenu();

    // The store gets ready on its own time, so the shop is opened only once it reports that it is
    // initialized.
    WaitFor("the store", [] { return store::IapController::Instance().IsInitialized(); });
    Tap("Offers/Shop");
    WaitForPopup("PremiumShopPopup");
    Look("shop");
    Tap("PremiumShopPopup/Pack1/Buy");
    WaitFor("the store's question", [] { return standins::LocalStore::Current().Question() != nullptr; });
    Look("purchase");
    Tap("PurchaseDialog/Decline");
    WaitFor("the word of a failed purchase", [] { return !Overlay().empty(); });
    // Whichever overlay reports the failed purchase is checked under its own name. It lies above
    // the shop popup and is closed first.
    Look(Overlay());
    Nav::Overlay()->Close();
    WaitForOverlay("");
    Nav::Popup()->Close();
    WaitForPopup("");

    Tap("SettingsMenu/Settings");
    Look("settings");
    Tap("SettingsMenu/Language");
    WaitForPopup("LanguagePopup");
    Look("language");
    Nav::Popup()->Close();
    WaitForPopup("");

    Tap("Quests");
    WaitForPanel("QuestPanel");
    Look("quests");
    Tap("QuestPanel/Ok");
    WaitForMenu();

    Tap("MainMenuPanel/League");
    WaitFor("the list", [] { return engine::Scene::Find<leaderboards::LeaderboardScrollerElement>() != nullptr; });
    Look("league");
    Nav::Popup()->Close();
    WaitForPopup("");

    Tap("Play");
    WaitForPopup("CountryPopup");
    Look("country");
    Tap("Countries/spain");
    Tap("Confirm");
    // The line-up runs on by itself, so it is looked at after 0.8 seconds instead of the usual
    // 1.5.
    Look("lineup", 0.8);
    WaitForKickOff();
    Look("match");
    Win();
    // With the rankings on, a win shows the league's progress first; the result panel comes only
    // after that is dismissed.
    WaitForPanel("LeaderboardProgressPanel");
    Look("league-progress");
    Tap("LeaderboardProgressPanel/Okay");
    WaitForPanel("GameOverPanel");
    Look("result", 4);
}

TEST_P(LanguageJourney, TheFirstMatchTeachesInIt) {
    Launch();
    Tap("Play");
    Tap("Countries/brazil");
    Tap("Confirm");
    WaitForPanel("InGamePanel");
    Look("demonstration");
    WaitForKickOff();
    WaitFor(
        "the hint to steer", [] { return IsShown("DragHint"); }, 5);
    // Only a short wait, as the hint has just been seen and is to be caught while it is on show.
    Look("drag-hint", 0.2);
}

TEST_P(LanguageJourney, TheOtherMenuFits) {
    Setting("newMenu", false);
    Setting("newUpgradeSystemEnabled", true);
    Launch([](PlayerData& record) {
        record.SetLevel(5);
        record.SetCurrencyAmount(12500);
    });
    Look("menu-upgrades");
}

TEST_P(LanguageJourney, ItsNoticesFit) {
    Setting("enableEnergy", true);
    Setting("idfaAuthorizationWithCustomUi", true);
    Setting("idfaAuthorizationDescPercent", 80);
    Setting("showSpInMainMenu", true);
    Launch([](PlayerData& record) {
        record.SetLevel(3);
        record.SetWinCountAtCurrentLevel(2);
        record.SetPlayerTournamentTeam("brazil");
        record.SetPlayerTournamentTeamSelected(true);
    });
    gm_client::ZanGmIDFAController::TriggerRequestAuthorization(false, false);
    WaitForOverlay("IDFAAuthorizationOverlay");
    Look("tracking");
    Tap("Later");
    WaitForOverlay("");
    // These notices are opened directly, as no step of this journey would bring them up.
    for (const char* overlay : {"ConsentOverlay", "NoInternetOverlay", "AdsNotReadyOverlay"}) {
        Nav::Overlay()->Open(overlay);
        WaitForOverlay(overlay);
        Look(overlay);
        Nav::Overlay()->Close();
        WaitForOverlay("");
    }

    KickOff();
    Win();
    // Level 3 is entered with two of its three wins, so this win is a level-up and brings the
    // unlock popup.
    WaitForPopup("UnlockPopup", 30);
    Look("unlock");
    Tap("UnlockPopup/Claim");
    // Requested by hand, so that the prompt on the way home does not depend on the rule that
    // decides when to ask.
    Record().SetShowRateUs(true);
    Tap("GameOverPanel/Home");
    WaitFor("the rating prompt", [] { return standins::LocalRatingPrompt::Current().IsShown(); });
    Look("rating");
    Tap("RatingPrompt/Decline");
    WaitForMenu();

    // Emptied after the match, because the kick-off above needed energy to spend; now Play opens
    // the popup instead of a line-up.
    progression::EnergyController::Instance()->SetCurrentEnergy(0);
    Tap("MainMenuPanel/Play");
    WaitForPopup("EnergyPopup");
    Look("energy");
}

TEST_P(LanguageJourney, ItsCoinRushFits) {
    Setting("crEnabled", true);
    Setting("enableQuests", false);
    Setting("leaderboardEnabled", false);
    Setting("upgradeLevelRequirement", 9);
    Launch([](PlayerData& record) {
        record.SetLevel(5);
        // One win short of what the level requires, whatever that number is, so the single win
        // below completes it.
        record.SetWinCountAtCurrentLevel(match::GameController::Instance()->GetRequiredWinCountForLevel(5) - 1);
    });
    KickOff();
    Win();
    WaitForPopup("UnlockPopup", 30);
    Look("level-up");
    // A level-up may unlock several things, each in a popup of its own. The second after each
    // close gives the next one time to open before the condition is checked again.
    while (Popup() == "UnlockPopup") {
        Tap("UnlockPopup/Close");
        RunFor(1);
    }
    WaitFor(
        "the offer of a run", [] { return IsShown("GameOverPanel/CoinRush"); }, 30);
    Look("coinrush-offer");
    Tap("GameOverPanel/CoinRush");
    WaitForPanel("CoinRushPanel");
    // The run is already going and ends without any input, so it is looked at early, and its
    // result may take up to 90 seconds to come.
    Look("coinrush", 0.6);
    WaitForPanel("CoinRushOverPanel", 90);
    Look("coinrush-result", 2);
}

// The code serves as the name of the test because GoogleTest does not accept the hyphen of a
// culture such as en-GB there. A further language needs one more pair with a code not used yet.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageJourney,
                         ::testing::Values(Device{"en", "en-GB"}, Device{"es", "es-MX"}, Device{"pt", "pt-BR"},
                                           Device{"de", "de-AT"}, Device{"tr", "tr-TR"}, Device{"ja", "ja-JP"},
                                           Device{"ar", "ar-EG"}),
                         [](const auto& info) { return info.param.first; });

} // namespace
} // namespace quendrix
