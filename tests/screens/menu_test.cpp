/*
 * Plays the launched game by taps and by letting game time pass, then checks what the screens
 * show, what the player's record stores and which events are raised. Settings and the starting
 * record are put in place before or with `Launch`, while events are subscribed to after it, so
 * their counts begin at the menu. `RunFor` and the `WaitFor` calls move the game on between an
 * action and its check; where neither stands between them, the action alone must be enough. Tests
 * that loop over settings end a round with `Quit`, so that the next can launch with others.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"
#include "navigation/nav.h"
#include "screens/currency/currency_behaviour.h"
#include "screens/effects/special_effect_behaviour.h"
#include "screens/popups/general_information_popup.h"
#include "screens/screen_block_controller.h"
#include "screens/settings/settings_element.h"
#include "services/platform.h"
#include "store/purchases/iap_controller.h"
#include "support/game/game_test.h"

namespace quendrix::screens {
namespace {

using navigation::Nav;

class MenuTest : public support::GameTest {
protected:
    // Looks below the active panel's own object, so a like-named object on a popup does not
    // answer. The path must exist there even while it is hidden, because the result of `Find` is
    // dereferenced.
    static bool Shows(const std::string& path) {
        return Nav::Panel()->ActiveView()->GetObject().Find(path)->IsActiveInHierarchy();
    }
};

// Level 2 expects neither layout, level 3 with the new menu expects the sides, and level 5 without
// it expects the row. Both places are checked in each round, so quests that appear in the wrong
// layout fail as well as missing ones.
TEST_F(MenuTest, TheFeaturesAppearAtLevelThreeInTheChosenLayout) {
    for (const auto& [level, newMenu, shown] :
         {std::tuple{2, true, ""}, std::tuple{3, true, "Sides"}, std::tuple{5, false, "Row"}}) {
        Setting("newMenu", newMenu);
        Launch([level = level](PlayerData& record) { record.SetLevel(level); });
        RunFor(1);
        // `shown` is a plain character pointer; wrapping it in a string compares the text and not
        // the address.
        EXPECT_EQ(Shows("$Sides/$Quests"), std::string(shown) == "Sides");
        EXPECT_EQ(Shows("$Row/Quests"), std::string(shown) == "Row");
        Snapshot(std::string("menu") + shown);
        Quit();
    }
}

TEST_F(MenuTest, TheFirstPlayWaitsForACountryTeam) {
    int prepared = 0;
    Launch();
    // Subscribed before Play is tapped, so a match prepared too early, while the country popup is
    // still up, would be counted.
    match::GameController::PreparingMatch().Subscribe(this, [&] { ++prepared; });
    Tap("Play");
    WaitForPopup("CountryPopup");
    // Closing the popup without a choice must not get the player past it: a second later it has to
    // be on show.
    Nav::Popup()->Close();
    RunFor(1);
    EXPECT_EQ(Popup(), "CountryPopup");

    Tap("Countries/japan");
    // The second pick replaces the first. Confirm then stores brazil, and the count stays at 0
    // until that tap.
    Tap("Countries/brazil");
    Snapshot("country");
    EXPECT_EQ(prepared, 0);
    Tap("Confirm");
    WaitForPanel("InGamePanel");
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(Record().PlayerTournamentTeam(), "brazil");
}

TEST_F(MenuTest, SoundGoesOffOnAndOffInBothMenus) {
    for (const bool newSystem : {false, true}) {
        Setting("newUpgradeSystemEnabled", newSystem);
        Launch([](PlayerData& record) { record.SetSound(true); });
        Tap("SettingsMenu/Settings");
        // Sound starts on, so three taps give off, on, off. The way back on is thus covered too,
        // and the round ends with the sound off.
        for (const bool on : {false, true, false}) {
            RunFor(0.5);
            Tap("SettingsMenu/Sound");
            EXPECT_EQ(Record().Sound(), on);
            // The record and the audible volume are checked together, since a switch could store
            // its state without applying it.
            EXPECT_EQ(engine::Audio::ListenerVolume(), on ? 1 : 0);
        }
        Tap("SettingsMenu/Vibration");
        // One tap is expected to leave vibration on under the new system and off under the old
        // one, so the loop's flag doubles as the expected value.
        EXPECT_EQ(Record().Vibration(), newSystem);
        Snapshot(newSystem ? "settings_row" : "settings_dropdown");
        Quit();
    }
}

TEST_F(MenuTest, TheSettingsRowRestoresPurchasesAndClosesBehindTheLanguagePopup) {
    Setting("newUpgradeSystemEnabled", true);
    Launch();
    // The store becomes ready some time after the launch, so the test waits for it before it asks
    // for a restore.
    WaitFor("the store", [] { return store::IapController::Instance().IsInitialized(); });
    services::Platform::Current().kind = services::PlatformKind::IOS;
    bool restoring = false;
    store::IapController::RestorationStarted().Subscribe(this, [&] { restoring = true; });
    const auto* row = support::PlayerHand::Find("SettingsMenu").GetComponent<SettingsElement>();

    Tap("SettingsMenu/Settings");
    EXPECT_TRUE(row->Opened());
    Tap("SettingsMenu/Restore");
    WaitFor("the restore", [&] { return restoring; });

    // The overlay has to be gone before the test goes on to tap Language.
    WaitForOverlay("");
    Tap("SettingsMenu/Language");
    WaitForPopup("LanguagePopup");
    Tap("LanguagePopup/de");
    WaitForPopup("");
    // Settings is tapped just once in this test, so the row must have closed by itself while the
    // language popup was up.
    EXPECT_FALSE(row->Opened());
}

TEST_F(MenuTest, ALanguageAppliesAtOnceAndSurvivesARestart) {
    // What every label on show reads; figures are left out, as the clocks run on.
    const auto texts = [] {
        std::map<std::string, std::string> shown;
        for (const engine::Label* label : engine::Scene::FindAll<engine::Label>()) {
            std::string text = label->Text();
            // Digits become `#` one for one, so "12:34" reads "##:##". A clock may run on, but a
            // text whose number of digits changes still counts as different.
            std::ranges::replace_if(
                text, [](char each) { return std::isdigit(each) != 0; }, '#');
            shown[label->GetObject().Path()] = text;
        }
        return shown;
    };
    Launch([](PlayerData& record) { record.SetLevel(3); });
    EXPECT_EQ(Text("Play/Label"), "Play");
    Tap("SettingsMenu/Settings");
    RunFor(0.5);
    Tap("SettingsMenu/Language");
    RunFor(1);
    Snapshot("language");
    Tap("LanguagePopup/es");
    // Read straight after the tap, before the popup is waited away: the label must change without
    // a restart or a reopened menu.
    EXPECT_EQ(Text("Play/Label"), "Jugar");
    WaitForPopup("");
    RunFor(1);
    // Taken a second after the popup has gone, as the texts after the restart are also read after
    // one second, so both describe a settled menu.
    const std::map<std::string, std::string> changed = texts();

    Restart();
    EXPECT_EQ(engine::Localization::LanguageCode(), "es");
    EXPECT_EQ(Text("Play/Label"), "Jugar");
    RunFor(1);
    // Comparing whole maps also catches a label that is there on one side and absent on the other,
    // besides one that fell back to the old language.
    EXPECT_EQ(texts(), changed);
}

TEST_F(MenuTest, TheCoinCounterCountsAChangeAndABonusButNotWhatItMissed) {
    std::vector<float> counts;
    Launch([](PlayerData& record) { record.SetCurrencyAmount(1000); });
    DynamicCurrencyBehaviour::CurrencyChangeStarted().Subscribe(this,
                                                                [&](float seconds) { counts.push_back(seconds); });
    match::GameController::Instance()->RemoveCoin(300);
    // Slightly longer than the 0.5 s that the counter announces for an ordinary change, so the
    // count from 1,000 down to 700 has ended.
    RunFor(0.6);
    EXPECT_EQ(Text("Coins/Amount"), "700");

    Nav::Panel()->ChangePanel("LoadingPanel");
    WaitForPanel("LoadingPanel");
    RunFor(0.5);
    Snapshot("loading");
    // These coins arrive while the menu is not the active panel. They take the record from 700 to
    // 2,200 and must not add an entry to `counts`.
    match::GameController::Instance()->AddCoin(1500);
    // The 500 is the bonus to count on arrival. The counter starts at 2,200 - 500 = 1,700 and not
    // at the 700 it last showed.
    Nav::Panel()->ChangePanel(match::GameController::GetMainMenuPanelParams(500));
    WaitForPanel("MainMenuPanel");
    // The count may already have moved on by a few frames, so anything from 1,700 to 1,799 passes.
    EXPECT_THAT(Text("Coins/Amount"), ::testing::StartsWith("1,7"));
    RunFor(1.6);
    EXPECT_EQ(Text("Coins/Amount"), "2,200");
    EXPECT_THAT(counts, ::testing::ElementsAre(0.5F, 1.5F));
}

TEST_F(MenuTest, AWholeSetDriftsInTheMenusTrailsInAMatchAndStaysSoOnOtherScreens) {
    constexpr int kAllStar = 200;
    Launch([](PlayerData& record) {
        record.SetCurrentUniform(kAllStar);
        record.SetCurrentHat(kAllStar);
        record.SetCurrentBall(kAllStar);
        // A country team chosen at the first match would dress the player in its colours.
        record.SetPlayerTournamentTeam("brazil");
        record.SetPlayerTournamentTeamSelected(true);
    });
    // The sides of every aura that is on show: the drift of the menus, the trail of a match.
    const auto auras = [] {
        std::vector<std::pair<bool, bool>> shown;
        for (auto* aura : engine::Scene::FindAll<UniformSpecialEffectBehaviour>()) {
            engine::Object& object = aura->GetObject();
            if (object.IsActiveInHierarchy()) {
                shown.emplace_back(object.Find("Menu")->IsActiveSelf(), object.Find("InGame")->IsActiveSelf());
            }
        }
        return shown;
    };
    using Sides = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(auras(), (Sides{{true, false}}));

    KickOff();
    // Parentheses make this five copies of one pair: menu drift off, match trail on. Braces would
    // be read as a list of pairs.
    const Sides homeSide(5, {false, true});
    EXPECT_EQ(auras(), homeSide) << "The home bots wear the player's set too";
    Nav::Panel()->ChangePanel("LoadingPanel");
    WaitForPanel("LoadingPanel");
    // The loading panel is neither menu nor match, so the auras have to keep the state that the
    // match gave them.
    EXPECT_EQ(auras(), homeSide);
}

TEST_F(MenuTest, ACounterThatCountsWhenSwitchedOnCatchesUpInFrontOfTheRestOnlyForAWholeCoin) {
    Launch([](PlayerData& record) { record.SetCurrencyAmount(1000); });
    engine::Assets::AddText("front_coins.yaml", R"(
template: screens/common/coins
DynamicCurrencyBehaviour: {updateOnEnable: true, updateSortingWhenAnimating: true}
)");
    // Away from the menu, whose own counter would count too.
    Nav::Panel()->ChangePanel("LoadingPanel");
    WaitForPanel("LoadingPanel");
    std::vector<float> counts;
    // Subscribed before the counter is instantiated, because being made already starts its first
    // count.
    DynamicCurrencyBehaviour::CurrencyChangeStarted().Subscribe(this,
                                                                [&](float seconds) { counts.push_back(seconds); });
    engine::Object& coins = engine::Template("front_coins").Instantiate(&Nav::Panel()->ActiveView()->GetObject());
    const auto label = [&] { return coins.Find("Amount")->GetComponent<engine::Label>()->Text(); };
    EXPECT_EQ(label(), "1,000");
    EXPECT_THAT(counts, ::testing::ElementsAre(1.5F)) << "Made, it counts from nothing";

    // What it missed while off, it shows at once, though it still announces a count.
    coins.SetActive(false);
    // Written to the record directly while the counter is off, so that switching it on is what
    // makes it notice the 500 new coins.
    Record().SetCurrencyAmount(1500);
    coins.SetActive(true);
    EXPECT_EQ(label(), "1,500");
    EXPECT_THAT(counts, ::testing::ElementsAre(1.5F, 1.5F));

    // Halves round to even, so a stored 1500.5 is still the 1,500 on show.
    coins.SetActive(false);
    Record().SetCurrencyAmount(1500.5F);
    coins.SetActive(true);
    EXPECT_EQ(counts.size(), 2U);

    const auto* canvas = coins.GetComponent<engine::Canvas>();
    // An assertion and not an expectation, as the next lines dereference the pointer. No game time
    // has been run since the counter was made, so its first counts have not ended yet.
    ASSERT_NE(canvas, nullptr) << "The counts so far brought it to the front";
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 1500);
    match::GameController::Instance()->AddCoin(1);
    EXPECT_EQ(counts.size(), 3U);
    // The count lasts 1.5 s and the canvas stays 0.1 s longer. At 1.4 s it must still be there,
    // and at 1.7 s it must be gone.
    RunFor(1.4);
    EXPECT_NE(coins.GetComponent<engine::Canvas>(), nullptr) << "in front while it counts";
    RunFor(0.3);
    // Fetched anew, since `canvas` from above points to the component that is expected to have
    // been removed.
    EXPECT_EQ(coins.GetComponent<engine::Canvas>(), nullptr) << "and 0.1 s after";
    EXPECT_EQ(label(), "1,501");
}

TEST_F(MenuTest, AnInformationPopupRunsOnlyTheActionsOfItsOwnOpening) {
    using Params = GeneralInformationPopupParams;
    std::string pressed;
    const auto button = [&pressed](const std::string& text) {
        // The text is captured by value because the action runs at the tap, long after this lambda
        // has returned; `pressed` outlives both and is shared by the two openings.
        return navigation::CustomizableButtonParams{text, {0.3F, 0.8F, 0.2F}, [&pressed, text] {
                                                        pressed += text;
                                                        Nav::Popup()->Close();
                                                    }};
    };
    Launch();
    for (const char* text : {"Yes", "Again"}) {
        Nav::Popup()->Register(
            std::make_shared<Params>("Ready?", engine::Sprite::Load("icons/info"), false, std::vector{button(text)}));
        WaitForPopup("GeneralInfoPopup");
        RunFor(0.5);
        Snapshot("information");
        Tap("GeneralInfoPopup/First");
        WaitForPopup("");
    }
    // Had the second opening kept the first one's action, its tap would have added "Yes" again.
    EXPECT_EQ(pressed, "YesAgain");
    EXPECT_THROW(Params("", nullptr, true, std::vector(4, button(""))), std::out_of_range);
}

TEST_F(MenuTest, AScreenBlockEndsOnlyWithWhatItWaitsFor) {
    Launch();
    engine::Scene::Find<ScreenBlockController>()->Block(navigation::ScreenBlockType::UntilPopupOpen);
    Nav::Overlay()->Open("LoadingOverlay");
    RunFor(0.5);
    Snapshot("please_wait");
    Nav::Overlay()->Close();
    // An overlay that opens and closes does not end a block that waits for a popup, so the tap on
    // Play has to fail.
    EXPECT_ANY_THROW(Tap("Play", 2));

    Nav::Popup()->Open("UpdateRequiredPopup");
    // This tap is the proof that the opened popup lifted the block; the popup itself is opened by
    // code, as taps were still shut out.
    Tap("UpdateRequiredPopup/Update");
    Snapshot("update_required");
}

TEST_F(MenuTest, TheNoInternetOverlayLeavesWhenTheConnectionReturns) {
    Launch();
    // A cast to a reference throws if another kind of network is in place, so the test cannot go
    // on without control of the signal.
    auto& network = dynamic_cast<engine::InProcessNetwork&>(engine::Network::Current());
    network.SetReachability(engine::NetworkReachability::NotReachable);
    RunFor(2);
    Nav::Overlay()->Open("NoInternetOverlay");
    RunFor(2);
    EXPECT_EQ(Overlay(), "NoInternetOverlay");
    Snapshot("no_internet");
    network.SetReachability(engine::NetworkReachability::ViaLocalArea);
    // Nothing here closes the overlay; it has to leave by itself within the wait.
    WaitForOverlay("", 3);
}

} // namespace
} // namespace quendrix::screens
