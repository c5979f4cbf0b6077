/*
 * Checks the decorations that the main menu wears for a season: which set is shown, how the bulbs
 * blink, and that nothing hangs over the controls. LaunchIn starts the game with the season and
 * the kind of menu chosen by settings, so a test that goes through several cases quits before it
 * launches again. The checks work on the scene's objects, by whether they are active and by their
 * world rectangles, with snapshots taken in one test besides.
 */
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "support/game/game_test.h"
#include "support/player_hand.h"

namespace quendrix {
namespace {

using engine::Rect;

class SeasonalMenu : public support::GameTest {
protected:
    // The settings go in before the launch, and the second of running afterwards gives the menu
    // time to come up before it is looked at.
    void LaunchIn(bool christmas, bool halloween, bool upgradeTracks) {
        Setting("xmasThemeActive", christmas);
        Setting("halloweenThemeActive", halloween);
        Setting("newUpgradeSystemEnabled", upgradeTracks);
        Launch([](PlayerData& record) {
            record.SetLevel(4);
            record.SetCurrencyAmount(2500);
            record.SetPlayerTournamentTeam("brazil");
            record.SetPlayerTournamentTeamSelected(true);
        });
        RunFor(1);
    }

    static bool Dressed(std::string_view dressing) { return IsShown("Seasonal/" + std::string(dressing)); }

    /// The lit halves of the bulbs on show, in their order along the string.
    static std::vector<bool> LitBulbs() {
        std::vector<bool> lit;
        for (engine::Object* swag : support::PlayerHand::Find("Seasonal/NewYear").Children()) {
            // Asked through the hierarchy, so a bulb under a hidden parent counts as dark.
            lit.push_back(swag->Find("Bulb/Lit")->IsActiveInHierarchy());
        }
        return lit;
    }

    static Rect WorldRect(const engine::Object& object) {
        return object.GetComponent<engine::RectTransform>()->WorldRect();
    }

    // The comparisons are strict, so rectangles that merely share an edge do not overlap: if one
    // ends at x = 10 and the other starts there, 10 < 10 is false.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
};

TEST_F(SeasonalMenu, BothMenusWearTheDressingOfTheSeason) {
    struct Case {
        bool christmas;
        bool halloween;
        std::string_view shown;
    };
    for (const bool upgradeTracks : {false, true}) {
        // With both seasons on, New Year wins over Halloween; with neither, the original dressing
        // shows. Four cases on two menus make eight launches.
        for (const Case& season : {Case{true, false, "NewYear"}, Case{false, true, "Halloween"},
                                   Case{true, true, "NewYear"}, Case{false, false, "Original"}}) {
            SCOPED_TRACE(::testing::Message() << season.christmas << season.halloween << upgradeTracks);
            LaunchIn(season.christmas, season.halloween, upgradeTracks);
            EXPECT_EQ(Panel(), upgradeTracks ? "NewUpgradeSystemMainMenuPanel" : "MainMenuPanel");
            for (const std::string_view dressing : {"NewYear", "Halloween", "Original"}) {
                // Goes through the hidden sets as well as the expected one, so two dressings shown
                // at once would fail.
                EXPECT_EQ(Dressed(dressing), dressing == season.shown) << dressing;
            }
            Quit();
        }
    }
}

TEST_F(SeasonalMenu, TheBulbsBlinkInTurnsOverGameTime) {
    LaunchIn(true, false, false);
    // A bulb is lit for three seconds and dark for three; each waits a little longer than the one before it.
    std::vector<std::vector<bool>> watch;
    for (int step = 0; step < 12; ++step) {
        // Looked at before time moves on, so the twelve samples lie at 0 to 11 seconds from the
        // start of the watch.
        watch.push_back(LitBulbs());
        RunFor(1);
    }
    // The loops below index eight bulbs, so a different number has to stop the test here.
    ASSERT_EQ(watch.front().size(), 8U);
    for (std::size_t bulb = 0; bulb < 8; ++bulb) {
        int changes = 0;
        for (std::size_t step = 1; step < watch.size(); ++step) {
            changes += watch[step][bulb] != watch[step - 1][bulb] ? 1 : 0;
        }
        // A state lasts three seconds, so one look a second misses no change. The samples span 11
        // seconds, which holds at least three changes wherever in its cycle a bulb began.
        EXPECT_GE(changes, 3) << bulb;
    }
    // Never all alike: the light runs along the string.
    for (const std::vector<bool>& moment : watch) {
        EXPECT_NE(std::ranges::count(moment, true), 0);
        EXPECT_NE(std::ranges::count(moment, false), 0);
    }
}

TEST_F(SeasonalMenu, TheDressingKeepsClearOfTheMenuAtEveryShapeOfWindow) {
    for (const auto& [christmas, upgradeTracks] :
         {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
        // Exactly one season is on in each pass, Halloween being the opposite of Christmas.
        LaunchIn(christmas, !christmas, upgradeTracks);
        if (upgradeTracks) {
            // Past the tutorial that points at the first track.
            Tap("Speed/Buy");
            RunFor(1);
        }
        Snapshot(fmt::format("seasonal_menu_{}_{}", christmas ? "new_year" : "halloween",
                             upgradeTracks ? "tracks" : "plain"));
        for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(720, 1600), glm::ivec2(900, 1200)}) {
            SCOPED_TRACE(::testing::Message() << christmas << upgradeTracks << " " << size.x << "x" << size.y);
            engine::Screen::SetDisplay(size.x, size.y, 160);
            // Gives the layout time to follow the new size, or the rectangles would be those of
            // the previous window.
            RunFor(0.5);
            const Rect screen = engine::Canvas::ScreenRect();
            // The rectangles that a decoration must stay clear of: buttons, labels and the coins
            // display. They are gathered anew for each size, because they move with the layout.
            std::vector<Rect> taken;
            for (const engine::Button* button : engine::Scene::FindAll<engine::Button>()) {
                taken.push_back(WorldRect(button->GetObject()));
            }
            for (const engine::Label* label : engine::Scene::FindAll<engine::Label>()) {
                taken.push_back(WorldRect(label->GetObject()));
            }
            taken.push_back(WorldRect(support::PlayerHand::Find("Coins")));
            engine::Object& dressing = support::PlayerHand::Find(christmas ? "Seasonal/NewYear" : "Seasonal/Halloween");
            for (engine::Object* swag : dressing.Children()) {
                engine::Object& charm = *swag->Find(christmas ? "Bulb" : "Charm");
                // A hidden charm covers nothing, so it is not measured.
                if (!charm.IsActiveInHierarchy()) {
                    continue;
                }
                const Rect hanging = WorldRect(charm);
                // The rectangles are upright, so with two opposite corners on the screen the whole
                // decoration is on it.
                EXPECT_TRUE(screen.Contains(hanging.min) && screen.Contains(hanging.max));
                for (const Rect& other : taken) {
                    EXPECT_FALSE(Overlap(hanging, other));
                }
            }
        }
        // Leaves the last and widest size, so that the tap below and the next pass, with its
        // snapshot, use the first one again.
        engine::Screen::SetDisplay(540, 960, 160);
        RunFor(0.5);
        // The decorations take no taps.
        Tap(upgradeTracks ? "NewUpgradeSystemMainMenuPanel/Play" : "MainMenuPanel/Play");
        WaitForPanel("InGamePanel");
        Quit();
    }
}

} // namespace
} // namespace quendrix
